#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the studio's analytics keep in the preferences. A record that cannot be read is reported and starts
// empty.
namespace glimmora::Ferrow {

struct UserData {
    /// The UTC date of the first start, as "yyyy-MM-dd".
    std::string installDate;
    int sessionCount = 0;

    /// Counts this start in the stored record, or begins one.
    static UserData StartSession();
};

/// How often each help was used on one level.
struct BonusBreakdown {
    int hint = 0;
    int reveal = 0;
    int simplify = 0;
    int rotate = 0;

    /// Counts the help that is spelt exactly like one of the fields.
    void Increment(std::string_view perkType);
};

/// A count or a breakdown per level, stored as two parallel arrays in the order the levels first appeared.
template <class Value>
class LevelRecord {
public:
    explicit LevelRecord(std::string_view preference) : _preference(preference) {}

    void Load();
    /// Zero for a level that has none.
    Value Get(std::string_view level) const;
    /// Saves the whole record.
    void Set(std::string_view level, const Value& value);
    /// Without saving, as for many levels at once.
    void Put(std::string_view level, const Value& value);
    void Save() const;

private:
    std::size_t IndexOf(std::string_view level) const;

    std::string _preference;
    std::vector<std::string> _keys;
    std::vector<Value> _values;
};

}  // namespace glimmora::Ferrow
