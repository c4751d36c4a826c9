#include "View/Widget/UnionFlagNode.h"

#include "base/Macros.h"

UnionFlagNode* UnionFlagNode::create() { return engine::createAutoreleased<UnionFlagNode>(); }

void UnionFlagNode::setFlagId(int flagId) {
    m_flagId = flagId;
    m_parts = UnionUtil::decodeFlagIdForDrawing(flagId);
}
