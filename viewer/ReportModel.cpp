/*
 * Looks up statement sections and totals by element name, depth first. Element names are also
 * interned here, so each line holds a single pointer.
 */
#include "viewer/ReportModel.h"

#include <ostream>

#include "viewer/ViewTexts.h"

namespace ferrolin::view {
namespace {

const StatementNode* FindIn(const std::vector<StatementNode>& nodes, std::string_view element) {
    for (const StatementNode& node : nodes) {
        // Items are skipped. A node is checked before its children, so the shallowest match on the
        // first branch wins.
        if (node.kind != StatementNode::Kind::Item && node.element == element) return &node;
        if (const StatementNode* found = FindIn(node.children, element)) return found;
    }
    return nullptr;
}

}  // namespace

NodeName NodeName::Held(std::string_view name, NamePool& pool) {
    if (name == "Item") return NodeName("Item");
    // The table's names are literals, so their text ends with a NUL.
    if (const StatementElementText* known = FindStatementElement(name))
        return NodeName(known->element.data());
    // emplace returns the existing copy when the name is already pooled. The pointer stays valid
    // because an unordered_set keeps its elements in place when it rehashes.
    return NodeName(pool.emplace(name).first->c_str());
}

std::ostream& operator<<(std::ostream& out, NodeName name) { return out << name.view(); }

const StatementNode* FindNode(const Statement& statement, std::string_view element) {
    return FindIn(statement.nodes, element);
}

}  // namespace ferrolin::view
