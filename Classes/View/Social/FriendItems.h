#pragma once
// The rows of the friends dialog: a friend (card, mail, remove) and a search result (card, add).
// Each keeps its own copy of the record it shows.

#include "Model/SocialRecords.h"
#include "View/Social/SocialScreens.h"

class FriendRowBase : public SocialLayout {
public:
    // Avatar, name, nobility ("--" when empty) and "[tag]union" ("--" without a union).
    void show(const MemFriendInfo& info);
    const MemFriendInfo& getInfo() const { return m_info; }

    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType event);

protected:
    // The mail button, and the remove button when two.
    bool initRow(const char* layoutFile, int buttonCount);
    void openCard();
    virtual void onButton(engine::ui::Widget* button) = 0;

    MemFriendInfo m_info;
};

class FriendItem : public FriendRowBase {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_friend_dlg_info_item.json";

    ENGINE_CREATE_FUNC(FriendItem)
    bool init() override;

protected:
    engine::ui::Widget* createCloneInstance() override { return FriendItem::create(); }
    void onButton(engine::ui::Widget* button) override;
};

class SearchItem : public FriendRowBase {
public:
    static constexpr const char* kLayoutFile = "TarnholtUI/game_main_ui_friend_dlg_search_item.json";

    ENGINE_CREATE_FUNC(SearchItem)
    bool init() override;

protected:
    engine::ui::Widget* createCloneInstance() override { return SearchItem::create(); }
    void onButton(engine::ui::Widget* button) override;
};
