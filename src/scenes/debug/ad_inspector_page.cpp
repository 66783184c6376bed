/*
 * Shows a local inspector page for an ad network, with one card of figures for each ad unit, and
 * installs itself as the LocalScreens hook that opens it. The figures are turned into text while
 * the page is built, so an open page does not follow later requests.
 */
#include "scenes/debug/ad_inspector_page.h"

#include <fmt/format.h>

#include "clients/local/local_screens.h"
#include "engine/input/input.h"
#include "scenes/debug/debug_kit.h"

namespace glimmora {
namespace {

using namespace debug_kit;

void AddUnit(NorvikDebuggerBloc& bloc, const AdUnitReport& unit) {
    bloc.AddSlotInfo("Requests", std::to_string(unit.requests));
    bloc.AddSlotInfo("Fills", std::to_string(unit.fills));
    bloc.AddSlotInfo("Impressions", std::to_string(unit.impressions));
    bloc.AddSlotInfo("Revenue", fmt::format("{:.4f} USD", unit.revenue));
    // A floor of zero or less reads "None"; 1.5 reads "1.50 USD per 1000".
    bloc.AddSlotInfo("Last floor", unit.floor > 0 ? fmt::format("{:.2f} USD per 1000", unit.floor) : "None");
}

void ShowAdInspector(const std::string& network, const std::vector<AdUnitReport>& units,
                     std::function<void()> onClosed) {
    const BuildScope scope;
    SceneObject& canvas = kit::AddCanvas("AdInspector", kInspectorOrder);
    // The page has its own canvas and outlives a scene load, so it goes away through its close
    // button, which destroys the canvas and then tells the caller.
    canvas.KeepAcrossLoads();
    canvas.Add<TouchBlocker>();
    canvas.Add<InputCapture>();

    const SheetParts sheet = AddSheet(canvas, network + " inspector");
    AddCloseButton(sheet).button.clicked.Subscribe(canvas, [&canvas, onClosed = std::move(onClosed)] {
        canvas.Destroy();
        onClosed();
    });

    const BlocList blocs = AddPage(sheet.body, "Units").blocs;
    AddNote(*blocs.content, "A local page in place of the network's own. The figures are those of this run.");
    if (units.empty()) blocs.Add("No ad has been requested");
    for (const AdUnitReport& unit : units) AddUnit(blocs.Add(unit.adUnit), unit);
}

}  // namespace

void InstallAdInspectorPage() {
    LocalScreens::showAdInspector = ShowAdInspector;
}

}  // namespace glimmora
