#include "viewer/ReportModel.h"

namespace ferrolin::view {
namespace {

const StatementNode* FindIn(const std::vector<StatementNode>& nodes, std::string_view element) {
    for (const StatementNode& node : nodes) {
        if (node.kind != StatementNode::Kind::Item && node.element == element) return &node;
        if (const StatementNode* found = FindIn(node.children, element)) return found;
    }
    return nullptr;
}

}  // namespace

const StatementNode* FindNode(const Statement& statement, std::string_view element) {
    return FindIn(statement.nodes, element);
}

}  // namespace ferrolin::view
