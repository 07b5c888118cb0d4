#pragma once
// The statement of changes in net assets: twelve fixed columns, each the sum of the accounts of
// its natures (EquityColumnTable.h), and for retained earnings brought forward the period's net
// income as a change.

#include "report/AccountSelection.h"
#include "report/ReportInputs.h"

namespace ferrolin {

class CXmlWriter;

class CEquityStatementWriter {
public:
    CEquityStatementWriter(CXmlWriter& xml, const ReportInputs& inputs);

    bool WriteEquityStatement();

private:
    CXmlWriter& m_xml;
    const ReportInputs& m_inputs;
    CAccountSelection m_accounts;
};

}  // namespace ferrolin
