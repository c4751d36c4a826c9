#include "road/RoadReporter.h"

#include <cstdio>
#include <typeinfo>

#include "Core/BaseSubScene.h"
#include "Core/SubSceneType.h"
#include "Core/ViewController.h"
#include "Core/Dialog/BaseDialog.h"
#include "road/RoadScreen.h"

namespace road {

std::string quoted(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& text : texts) {
        if (!out.empty()) out += ' ';
        out += '"' + text + '"';
    }
    return out;
}

void RoadReporter::print(const std::string& line) {
    const std::string full = kPrefix + line;
    m_lines.push_back(full);
    std::printf("%s\n", full.c_str());
    std::fflush(stdout);
}

void RoadReporter::step(int number, const std::string& name, const std::string& what) {
    print("step " + std::to_string(number) + " " + name + ": " + what);
}

void RoadReporter::detail(const std::string& name, const std::string& what) { print("  " + name + ": " + what); }

void RoadReporter::notReached(int number, const std::string& name, double seconds, const std::string& screen) {
    char limit[32];
    std::snprintf(limit, sizeof limit, "%.0f", seconds);
    print("step " + std::to_string(number) + " " + name + " NOT REACHED within " + limit + " s; on screen: " + screen);
}

void RoadReporter::failed(const std::string& what) { print("FAILED: " + what); }

void RoadReporter::finished(const std::string& road, int steps) {
    print(road + " completed: " + std::to_string(steps) + " steps");
}

std::string RoadReporter::subSceneName() {
    BaseSubScene* scene = ViewController::getInstance()->getCurrentSubScene();
    if (!scene) return "none";
    switch (scene->getType()) {
    case SubSceneTypeCity:
        return "city";
    case SubSceneTypeCreateRole:
        return "create-role";
    case SubSceneTypeLogon:
        return "logon";
    case SubSceneTypeLoading:
        return "loading";
    case SubSceneTypeCityLost:
        return "city-lost";
    default:
        return "sub-scene " + std::to_string(scene->getType());
    }
}

std::string RoadReporter::topDialogName() {
    BaseDialog* dialog = ViewController::getInstance()->getTopDialog();
    return dialog ? className(typeid(*dialog)) : std::string("none");
}

std::string RoadReporter::screen() {
    std::string out = "sub-scene " + subSceneName();
    BaseDialog* dialog = ViewController::getInstance()->getTopDialog();
    if (dialog) {
        out += ", dialog " + topDialogName();
        const std::vector<std::string> texts = visibleTexts(dialog, 8);
        if (!texts.empty()) {
            out += " " + quoted(texts);
        } else {
            // A dialog without texts is still told by what it offers to press.
            std::string buttons;
            for (const std::string& name : visibleButtonNames(dialog, 4))
                buttons += (buttons.empty() ? "" : " ") + name;
            if (!buttons.empty()) out += " buttons [" + buttons + "]";
        }
    } else {
        out += ", no dialog";
    }
    return out;
}

} // namespace road
