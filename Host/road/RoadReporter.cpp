/*
 * Tells the road's progress on stdout and puts what is on screen into words. The lines go through
 * print(), which also keeps them so that the caller can search the output afterwards. check() and
 * failed() keep the tallies that verdict() sums up, so verdict() belongs after the last check.
 */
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
    // The text is passed as an argument, so a percent sign in it is printed as it stands; the
    // flush shows the line at once, even if the host dies later.
    std::printf("%s\n", full.c_str());
    std::fflush(stdout);
}

void RoadReporter::opening(const std::string& road, const std::string& what) { print(road + ": " + what); }

void RoadReporter::step(int number, const std::string& name, const std::string& what) {
    print("step " + std::to_string(number) + " " + name + ": " + what);
}

void RoadReporter::detail(const std::string& name, const std::string& what) { print("  " + name + ": " + what); }

void RoadReporter::notReached(int number, const std::string& name, double seconds, const std::string& screen) {
    char limit[32];
    // Whole seconds only: 20.0 prints as "20", where std::to_string would give "20.000000".
    std::snprintf(limit, sizeof limit, "%.0f", seconds);
    print("step " + std::to_string(number) + " " + name + " NOT REACHED within " + limit + " s; on screen: " + screen);
}

void RoadReporter::check(const std::string& what) {
    ++m_checksHeld;
    detail("check", what);
}

void RoadReporter::failed(const std::string& what) {
    // Only the first failure's text is kept for the verdict; later ones are counted and printed.
    if (m_failures++ == 0) m_firstFailure = what;
    print("FAILED: " + what);
}

void RoadReporter::finished(const std::string& road, int steps) {
    print(road + " completed: " + std::to_string(steps) + " steps");
}

void RoadReporter::verdict(const std::string& road, int steps, int reached, const std::string& missedStep) {
    const std::string counted = std::to_string(reached) + " of " + std::to_string(steps) + " steps reached";
    // A missed step takes precedence over failed checks, which then appear only in their own
    // FAILED lines.
    if (!missedStep.empty()) {
        print(road + " FAILED: " + missedStep + " not reached (" + counted + ")");
    } else if (reached < steps || m_failures > 0) {
        // With 7 checks held and 2 failed this reads "2 of 9 checks did not hold".
        print(road + " FAILED: " + counted + ", " + std::to_string(m_failures) + " of " +
              std::to_string(m_failures + m_checksHeld) + " checks did not hold, the first: " + m_firstFailure);
    } else {
        print(road + " PASSED: all " + std::to_string(steps) + " steps reached and all " +
              std::to_string(m_checksHeld) + " checks held");
    }
}

void RoadReporter::notStarted(const std::string& road, const std::string& why) {
    print(road + " FAILED: could not start: " + why);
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
        // A type without a name here is still told by its number.
        return "sub-scene " + std::to_string(scene->getType());
    }
}

std::string RoadReporter::topDialogName() {
    BaseDialog* dialog = ViewController::getInstance()->getTopDialog();
    // typeid of the dereferenced pointer names the dialog's actual class rather than BaseDialog;
    // the null test must come first, as typeid throws on a dereferenced null pointer.
    return dialog ? className(typeid(*dialog)) : std::string("none");
}

// Stands in for the report of a step that has none, and tells where the road was when a step is
// missed. A result may read: sub-scene logon, no dialog.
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
