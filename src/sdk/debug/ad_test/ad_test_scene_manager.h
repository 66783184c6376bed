#pragma once

#include "engine/ui/controls/button.h"
#include "sdk/debug/ad_test/ad_test_page.h"

namespace glimmora {

/// Shows one page of the ad test scene at a time, beginning with the first.
class AdTestSceneManager : public Component {
public:
    std::vector<Ref<AdTestPage>> pages;
    /// One for each page.
    std::vector<Ref<Button>> pageButtons;

    const Ref<AdTestPage>& CurrentPage() const { return _currentPage; }
    void SetPage(AdTestPage& page);
    void HideAllPages();

private:
    void OnStart() override;

    Ref<AdTestPage> _currentPage;
};

}  // namespace glimmora
