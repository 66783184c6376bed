#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/key_index.h"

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

    bool operator==(const BonusBreakdown&) const = default;
};

/// A count or a breakdown per level, stored as two parallel arrays in the order the levels first appeared. It
/// grows with every level played, so nothing here costs more than the length of its text.
template <class Value>
class LevelRecord {
public:
    explicit LevelRecord(std::string_view preference);
    LevelRecord(const LevelRecord&) = delete;
    LevelRecord& operator=(const LevelRecord&) = delete;
    ~LevelRecord();

    /// Takes the stored text, to be read a share at a time by `LoadSome`, so that no frame reads all the
    /// levels of a long player. Whatever uses the record first reads the rest.
    void Load();
    /// Reads at most `items` more keys, values or entries of the stored text. True once it is all read.
    bool LoadSome(std::size_t items);

    /// Zero for a level that has none.
    Value Get(std::string_view level);
    /// Saves the whole record, unless the level already has that value.
    void Set(std::string_view level, const Value& value);
    /// Without saving, as for many levels at once. A level that is not UTF-8 throws, and changes nothing.
    void Put(std::string_view level, const Value& value);
    void Save();
    /// What is stored: the text that the JSON library writes of {"keys": [...], "values": [...]}.
    std::string Text();

private:
    struct Loading;
    enum class Reading { More, Done, OtherForm };

    void FinishLoading() { LoadSome(SIZE_MAX); }
    /// Reads on in the form that `Text` writes. Any other form is left to the JSON library.
    Reading ReadAsWritten(Loading& loading, std::size_t& items);
    void ReadOtherForm(const std::string& text);
    /// The number of levels when `level` has none.
    std::size_t IndexOf(std::string_view level) const;
    /// A level that has no value yet. Throws for a key that cannot be written, and then changes nothing.
    void Add(std::string key, const Value& value);
    /// Enters the last key in the index.
    void IndexLast();
    /// The value of a level that has one, and its text if that is written.
    void Change(std::size_t index, const Value& value);
    /// The values' text as the stored text has it, once every value is read from there.
    void TakeWrittenValues(const Loading& loading);
    /// Enters every key afresh, when the index has had to grow.
    void Reindex();
    void Merge(std::span<std::string> keys, std::span<const Value> values);

    std::string _preference;
    /// While the stored text is being read.
    std::unique_ptr<Loading> _loading;
    std::vector<std::string> _keys;
    std::vector<Value> _values;
    /// Of `_keys`: a node for each level would cost the start dearly.
    KeyIndex _index;
    /// The keys as written in the record, each after a comma: levels are only ever added at the end.
    std::string _keysText;
    /// Likewise the text of the first `_writtenValues` values, a page for each `kPageValues` of them, with
    /// where each value's text ends in its page. A change writes its own value's text again and moves only
    /// the rest of its page, wherever the level is: "0", of the boards that are not quests, may come first.
    struct ValuesPage {
        std::string text;
        std::vector<std::uint32_t> ends;
    };
    static constexpr std::size_t kPageValues = 256;
    std::vector<ValuesPage> _valuePages;
    std::size_t _writtenValues = 0;
    /// The text of a value that changes, kept to spare an allocation.
    std::string _valueText;
};

}  // namespace glimmora::Ferrow
