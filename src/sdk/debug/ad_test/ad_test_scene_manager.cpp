/*
 * Pairs buttons and pages by index, and keeps the page on show in _currentPage so that SetPage can
 * hide it before showing the next.
 */
#include "sdk/debug/ad_test/ad_test_scene_manager.h"

#include "engine/scene/scene_object.h"

namespace glimmora {

void AdTestSceneManager::OnStart() {
    for (std::size_t i = 0; i < pageButtons.size(); ++i) {
        pageButtons[i]->clicked.Subscribe(*this, [this, page = pages.at(i)] { SetPage(*page); });
    }
    // Pages may be active when the scene loads, and SetPage hides only the one it remembers.
    HideAllPages();
    SetPage(*pages.at(0));
}

void AdTestSceneManager::SetPage(AdTestPage& page) {
    if (_currentPage) _currentPage->Object().SetActive(false);
    _currentPage = page;
    page.Object().SetActive(true);
}

void AdTestSceneManager::HideAllPages() {
    for (const Ref<AdTestPage>& page : pages) page->Object().SetActive(false);
}

}  // namespace glimmora
