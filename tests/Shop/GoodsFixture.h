#pragma once
// Goods screen tests: the city-bar fixture (logged-in store: Ann, uid 501, in "Harbour", city
// 205030; requests recorded; layout paths watched) with the goods strings, the guide signals
// recorded, and the goods dialogs opened as their openers open them.

#include <string>
#include <vector>

#include "CityBars/CityBarsFixture.h"

class MainGoodsDialog;

namespace varnhelm::test {

class GoodsFixture : public CityBarsFixture {
protected:
    void SetUp() override;

    // Made, shown, prepared and slid in; what it sent is forgotten.
    template <class T> T* open() {
        T* dialog = T::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        view()->showDialog(dialog);
        dialog->prepareShow();
        stepFor(0.6);
        return dialog;
    }
    // The goods screen as the bottom bar opens it, on the tab and catalog; the pay info answered.
    MainGoodsDialog* openGoods(int tab, int catalog);
    // The topmost dialog of the class on the stack, or null.
    template <class T> T* topOf() {
        for (int i = view()->getDialogCount() - 1; i >= 0; --i)
            if (auto* dialog = dynamic_cast<T*>(view()->getDialogAtIndex(i))) return dialog;
        return nullptr;
    }
    // A finished touch on the owner's widget, then two frames.
    template <class T> void click(T* owner, engine::ui::Widget* widget) {
        ASSERT_NE(owner, nullptr);
        ASSERT_NE(widget, nullptr);
        owner->onButtonClick(widget, engine::ui::TouchEventType::ENDED);
        step(2);
    }
    // A "goods" record in JSON.
    static std::string goodsJson(int gid, int count, int directUse = 1);
    // A shop entry in JSON (id = 800 + gid).
    static std::string offerJson(int gid, int price, int oriPrice, bool hot = false, int buycnt = -1);
    // A "goodsList" or "goodList" member of the records.
    static std::string listOf(const char* member, const std::vector<std::string>& records);

    // The newest toast's text, or "".
    static std::string lastToast();

    std::vector<std::string> signals;
};

} // namespace varnhelm::test
