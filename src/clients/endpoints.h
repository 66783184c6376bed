#pragma once

#include <string>

namespace glimmora {

class JsonRecord;

/// The web addresses that the SDK calls by itself. Each is a scheme and a host without a final slash, or
/// empty when the build has none.
struct Endpoints {
    /// A bare host means https. Throws for an address that is malformed, or is plain http to another
    /// computer.
    static Endpoints FromJson(const JsonRecord& section);

    /// Says which devices may open the debug console.
    std::string device;
    /// A secret: it is for `device` alone, and for no log.
    std::string deviceApiKey;
    /// Answers the connectivity watch.
    std::string probe;
    /// Exports the sheets that hold testers' variants.
    std::string spreadsheets;
};

}  // namespace glimmora
