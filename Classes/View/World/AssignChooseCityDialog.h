/*
 * Declares a slide-in city picker and the row it lists. The dialog owns the copied candidates and
 * the flag telling which end of the transfer is being picked, while a row keeps its own copy of
 * one city and a single listener. A row reports through that listener to onCitySelect, so it needs
 * no knowledge of the dialog.
 */
#pragma once
// Picking the source or the target city of a transfer among the candidates; the pick goes back to
// the dispatch tab as event 47.

#include <functional>
#include <vector>

#include "Core/Dialog/SlideDialog.h"
#include "Model/CityAdminRecords.h"
#include "View/World/WorldLayout.h"

class DynamicAnimateVListView;

class AssignChooseCityItem : public WorldLayout {
public:
    ENGINE_CREATE_FUNC(AssignChooseCityItem)
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_choose_city_dialog_city_item.json";
    using SelectListener = std::function<void(engine::Ref*, MemCityShortInfo*)>;

    bool init() override;
    engine::ui::Widget* createCloneInstance() override { return AssignChooseCityItem::create(); }
    void prepareShow(const MemCityShortInfo* city);
    // Binds a member function to a raw target pointer, so the target must live as long as the row
    // can be tapped. A second call replaces the first listener.
    template <class T> void addSelectEventListener(T* target, void (T::*member)(engine::Ref*, MemCityShortInfo*)) {
        m_listener = [target, member](engine::Ref* sender, MemCityShortInfo* city) { (target->*member)(sender, city); };
    }
    void fireSelectEvent();
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    const MemCityShortInfo& getCityInfo() const { return m_city; }

private:
    // The listener receives a pointer to this member, valid only while the row lives and
    // overwritten by the next prepareShow.
    MemCityShortInfo m_city;
    SelectListener m_listener;
};

class AssignChooseCityDialog : public SlideDialog {
public:
    ENGINE_CREATE_FUNC(AssignChooseCityDialog)
    static constexpr int kDialogType = -62;
    static constexpr const char* kLayoutFile = "TarnholtUI/switchcity_choose_city_dialog.json";

    bool init() override;
    int getDialogType() override { return kDialogType; }
    void prepareShow(bool chooseSource, const std::vector<MemCityShortInfo>& cities);
    void onCitySelect(engine::Ref* sender, MemCityShortInfo* city);
    void onItemShow(DynamicAnimateVListView* list, int index, engine::ui::Widget* widget);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type);

    bool isChoosingSource() const { return m_chooseSource; }
    const std::vector<MemCityShortInfo>& getCities() const { return m_cities; }
    DynamicAnimateVListView* getList() const { return m_list; }

private:
    // Sent along unchanged with the chosen city; it has no influence on which cities are listed.
    bool m_chooseSource = true;
    std::vector<MemCityShortInfo> m_cities;
    DynamicAnimateVListView* m_list = nullptr;
};
