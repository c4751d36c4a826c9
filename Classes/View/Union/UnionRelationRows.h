#pragma once
// What the relation screens share: the tab buttons' look, the other unions of a reply (the
// player's own union never listed), a relation drawn in its icon, name and colour, and the union
// card of a row.

#include <string>
#include <vector>

#include "Model/UnionRecords.h"
#include "Util/UnionUtil.h"
#include "View/Union/UnionScreens.h"

class UnionFlagNode;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

namespace UnionRelationRows {

constexpr const char* kTabOn = "TarnholtUI/common_ui/common_ui_tab_secondary_three_on.png";
constexpr const char* kTabOff = "TarnholtUI/common_ui/common_ui_tab_secondary_three.png";
constexpr int kKeywordMost = 20;

void paintTabs(engine::ui::Button* const* tabs, int count, int selected);
// Relation-list entries whose "unionid" is not the player's union.
std::vector<MemUnionRelationItem> others(const std::vector<MemUnionRelationItem>& list);
// Search results whose "id" is not the player's union, as relation rows.
std::vector<MemUnionRelationItem> others(const std::vector<MemSearchUnionListItem>& list);
bool isOwnUnion(int unionId);
void showRelationName(engine::ui::Text* label, int relation);
void showRelation(engine::ui::ImageView* icon, engine::ui::Text* label, int relation);
// "union_ui_relation_apply_des" with the requested relation's name, in its colour.
void showRequested(engine::ui::Text* label, int toRelation);

} // namespace UnionRelationRows

// A relation row's union card: flag, "[tag]name", leader, members and rank, the values right of
// the widest title.
class UnionRelationCardRow : public UnionLayout {
public:
    const MemUnionRelationItem& getRecord() const { return m_record; }
    int getRelationType() const { return m_relationType; }
    engine::ui::Text* getLabel(const std::string& path);
    UnionFlagNode* getFlag() const { return m_flag; }

protected:
    bool initCard(const char* layoutFile);
    void fillCard(const MemUnionRelationItem& record);

    MemUnionRelationItem m_record;
    int m_relationType = UnionRelationNeutral;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_leader = nullptr;
    engine::ui::Text* m_member = nullptr;
    engine::ui::Text* m_rank = nullptr;
    UnionFlagNode* m_flag = nullptr;
};
