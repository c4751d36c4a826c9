#pragma once
// Rewarding a hero with largess or buffer goods. Its screens come with the hero feature; until
// then it is the least dialog the detail page and the largess rows need.

#include <memory>

#include "Core/Dialog/LeastDialog.h"
#include "Core/Dialog/SlideDialog.h"

class AppMessage;

class RewardHeroDialog : public LeastDialog<SlideDialog, -24> {
public:
    ENGINE_CREATE_FUNC(RewardHeroDialog)

    // City id, hero id, buffer mode and the loyalty it opens with.
    void prepareShow(int cityId, int heroId, bool bufferMode, int loyalty);
    // A reward's reply closes the dialog.
    virtual void onResponse(bool isError, std::shared_ptr<AppMessage> message);
};
