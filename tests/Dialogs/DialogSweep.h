#pragma once
// Opens registered dialogs one by one from the logged-in store and closes them again, recording
// for each what it loaded, what it looked up in vain, what it left behind and where its widgets
// stood. Each dialog has a row: the suite that covers its behaviour and a preparation hook that
// gives prepareShow its fixture data through the bundle.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Base/BundleData.h"
#include "CityBars/CityBarsFixture.h"
#include "Core/Dialog/DialogRegistry.h"
#include "common/WidgetPathRecorder.h"

class BaseDialog;

namespace varnhelm::test {

struct DialogRow {
    const char* className;
    // The GoogleTest suite that covers the dialog's behaviour.
    const char* suite;
    // The protocol modules of its feature, space-separated: those whose replies change what it
    // shows or answer what its buttons send. Empty only for a dialog that shows no server data.
    const char* modules;
    // Fills the bundle the dialog is opened with; null for an empty bundle.
    void (*prepare)(BundleData& args);
};

// A popup that only shows its layout's texts, closed by the button at that path.
struct PlainPopup {
    const char* className;
    int type;
    const char* close;
};

// Dialogs the sweep does not open, by class, each with why.
using OmittedDialogs = std::map<std::string, std::string>;

struct SweepLine {
    std::string className;
    int type = 0;
    // The layout files the dialog loaded, in order, without their folder and extension.
    std::string fixtures;
    bool omitted = false;
    std::vector<std::string> faults;
    // Every named widget's position in design space, by its path of names.
    std::map<std::string, std::string> positions;

    // "ok", "omitted: <reason>" or the first fault.
    std::string result() const;
};

// Opens a dialog that needs a subject the way the game does (its tap, row or opener), with a
// subject from the fixtures; the dialog on the stack, or null when it could not be made.
using SubjectOpener = BaseDialog* (*)(const DialogRegistry::Entry& entry);
// Those dialogs, by class; the others open with their row's bundle.
const std::map<std::string, SubjectOpener>& subjectOpeners();

// Presses every tab of every tab bar under the dialog once, as the player would (a locked one
// answers as locked), calling `frame` after each press, and then the tab bars that the pressed
// tabs brought, up to three rounds. The count of tabs pressed.
int showEveryTab(engine::Node* dialog, const std::function<void()>& frame);
// Selects the tab at index modulo the count of the dialog's first tab bar, as a press does.
void showTab(engine::Node* dialog, int index);

// A list-row class and its factory.
struct RowClass {
    const char* className;
    engine::Node* (*make)();
};

// The game's rows, one sorted line per dialog, and the dialogs left out.
const std::vector<DialogRow>& dialogRows();
const OmittedDialogs& omittedDialogs();
// The plain popups, one sorted line each.
const std::vector<PlainPopup>& plainPopups();
// Dialogs without modules that are no plain popup, by class, each with why it shows no server data.
const std::map<std::string, std::string>& showsNoServerData();
// The row's modules, split at spaces.
std::vector<std::string> modulesOf(const DialogRow& row);
// Every list-row class, one sorted line each.
const std::vector<RowClass>& rowClasses();

class DialogSweepFixture : public CityBarsFixture {
protected:
    // One line per entry, in the entries' order. A registered dialog without a row, a suite the
    // test binary lacks, an omitted dialog without a reason and every fault of the open-close run
    // are faults of the dialog's line.
    std::vector<SweepLine> sweep(const std::vector<DialogRegistry::Entry>& entries, const std::vector<DialogRow>& rows,
                                 const OmittedDialogs& omitted);
    // True while the dialog is on the view's stack.
    static bool onStack(BaseDialog* dialog);
    // Backs out of a backable dialog still on the stack and lets `settle` seconds pass in steps of
    // dt, hides it if it stays, then waits up to 600 frames for it to leave. False if it stays.
    bool closeDialog(BaseDialog* dialog, double settle, float dt);

    // Builds every sub-scene type (1, 2, 3, 4 and 6), the city bars, the world bar and one of
    // every row class, recording
    // their lookups; one fault per screen that could not be made.
    std::vector<std::string> recordScreens();
    // Prints the lines ("dialog <class> <type> <fixtures> <result>") and the counts.
    static void print(const std::vector<SweepLine>& lines, const char* title);

    // Every lookup the sweeps made, by fixture.
    WidgetPathRecorder widgetPaths;
    // 0: each dialog is opened by type, prepared and then shown. Above 0: it is made by type and
    // shown, that many frames pass, and only then is it prepared with its row's bundle.
    int framesBeforePrepare = 0;

private:
    SweepLine open(const DialogRegistry::Entry& entry, const DialogRow& row);
};

// One line per named widget of the design-size line that the other line lacks or has elsewhere.
std::vector<std::string> movedWidgets(const SweepLine& design, const SweepLine& other);

// True when GoogleTest's registry holds a suite of that name (or a parameterised one).
bool hasTestSuite(const std::string& name);

} // namespace varnhelm::test
