#pragma once

#include "clients/legacy_preferences_client.h"
#include "clients/local/responder.h"

namespace glimmora {

/// Replays the section's "file", if it exists: one answer a line, as in "Int session:4". With the failure
/// "error" there is no plugin.
class LocalLegacyPreferences : public ILegacyPreferencesClient {
public:
    /// Far more than the old preferences ever held; it keeps a wrong file from filling the memory.
    static constexpr std::size_t kMaxBytes = 1 << 20;

    explicit LocalLegacyPreferences(const JsonRecord& section);

    bool CreatePlugin(const std::string& className) override;
    void GetSharedPreferences(Receiver receiver) override;

private:
    Responder _responder;
    /// Below the game's folder, unless it is absolute.
    std::string _file;
};

}  // namespace glimmora
