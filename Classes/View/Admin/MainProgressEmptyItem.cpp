/*
 * Loads a one-label row from its layout and writes the message of the given category into it. init
 * fails when the label is missing, so prepareShow can use the label without a check.
 */
#include "View/Admin/MainProgressEmptyItem.h"

#include "Core/Layout/MyGUIReader.h"
#include "Util/LocalizationManager.h"
#include "View/Widget/WidgetLookup.h"
#include "ui/Text.h"

bool MainProgressEmptyItem::init() {
    if (!Layout::init()) return false;
    if (!MyGUIReader::shareReader()->initWidgetFromJsonFile(this, kLayoutFile)) return false;
    m_message = WidgetLookup::widgetAt<engine::ui::Text>(this, "text_progress_empty_message", "MainProgressEmptyItem");
    return m_message != nullptr;
}

const char* MainProgressEmptyItem::messageKey(ProgressCatType category) {
    switch (category) {
    case ProgressCatTroop: return "progress_troop_empty_message";
    case ProgressCatTrain: return "progress_train_empty_message";
    case ProgressCatResearch: return "progress_research_empty_message";
    case ProgressCatBuilding: return "progress_build_empty_message";
    default: return nullptr;
    }
}

void MainProgressEmptyItem::prepareShow(ProgressCatType category) {
    // A category without a key skips the assignment, so the label keeps the text it had.
    if (const char* key = messageKey(category)) m_message->setText(LocalizationManager::getInstance()->getString(key));
}
