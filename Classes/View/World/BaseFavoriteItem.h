#pragma once
// One row of the favourites: a saved place or one of the player's own cities, with its picture,
// name, level and place, and the rename, delete or (choose mode) select buttons.

#include <memory>

#include "Model/MemWorld.h"
#include "View/World/WorldLayout.h"

class AppMessage;

namespace engine::ui {
class Button;
class ImageView;
class Text;
} // namespace engine::ui

class BaseFavoriteItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(BaseFavoriteItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/world_favorite_dlg_content_pnl_favorite_item.json";

    bool init() override;
    void prepareShow(const MemWildFavour* favourite, bool chooseMode);
    void prepareShow(const MemMyCityFavour* city, bool chooseMode);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
    static void worldGroundMoveTo(int cid);
    static void sentLogicEvent(int cid);
    // The sprite frame of a city by type, level and owner.
    static const char* cityPicture(int cityType, int level, int uid);

    bool showsFavourite() const { return m_isFavourite; }
    const MemWildFavour& getFavourite() const { return m_favourite; }
    const MemMyCityFavour& getCity() const { return m_city; }
    engine::ui::Button* getButton(const char* name) const;
    engine::ui::Text* getLabel(const char* name) const;
    engine::ui::ImageView* getImage(const char* name) const;

protected:
    engine::ui::Widget* createCloneInstance() override { return BaseFavoriteItem::create(); }

private:
    int targetCid() const { return m_isFavourite ? m_favourite.cid : m_city.cid; }
    void setButtons(bool rename, bool select);

    MemWildFavour m_favourite;
    MemMyCityFavour m_city;
    bool m_isFavourite = false;
    engine::ui::Button* m_rename = nullptr;
    engine::ui::Button* m_delete = nullptr;
    engine::ui::Button* m_select = nullptr;
    engine::ui::Text* m_name = nullptr;
    engine::ui::Text* m_level = nullptr;
    engine::ui::Text* m_location = nullptr;
    engine::ui::Widget* m_myCity = nullptr;
    engine::ui::ImageView* m_label = nullptr;
    engine::ui::ImageView* m_cityIcon = nullptr;
};
