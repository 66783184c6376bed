#pragma once

#include <functional>
#include <initializer_list>
#include <typeindex>

#include "engine/base/json_record.h"
#include "tutorial/cta/cta_data.h"
#include "tutorial/data/tutorial_file.h"
#include "tutorial/guidance/guidance_data.h"

namespace glimmora {

/// Turns the records of the tutorial files into objects. A record that may be of several kinds names one in
/// its member "kind".
class TutorialReader {
public:
    template <class Base>
    struct Kind {
        /// A kind without fields.
        template <class T>
        static Kind Plain(std::string_view kindName) {
            return Kind(
                kindName, +[](T&, const JsonRecord&, TutorialReader&) {});
        }

        /// The kind that `fill` fills in.
        template <class T>
        Kind(std::string_view kindName, void (*fill)(T&, const JsonRecord&, TutorialReader&))
            : name(kindName), read([fill](const JsonRecord& record, TutorialReader& reader) {
                  auto made = std::make_shared<T>();
                  fill(*made, record, reader);
                  return made;
              }) {}

        std::string_view name;
        std::function<std::shared_ptr<Base>(const JsonRecord&, TutorialReader&)> read;
    };

    explicit TutorialReader(const TutorialCatalogue& names) : catalogue(names) {}

    const TutorialCatalogue& catalogue;
    /// Where messages go, by name. The settings give them, so that layouts can share a sequence.
    std::map<std::string, std::shared_ptr<const GuidancePositionProvider>> places;

    std::shared_ptr<TutorialAction> ReadAction(const JsonRecord& record);
    std::shared_ptr<CtaData> ReadCta(const JsonRecord& record);
    std::shared_ptr<ACtaTargetProvider> ReadTargetProvider(const JsonRecord& record);
    std::shared_ptr<AGuidanceData> ReadGuidance(const JsonRecord& record);
    void ReadPlace(const JsonRecord& record);

    /// Hands the root of a resource to `read`. What that refuses is thrown on with the resource's path.
    static void ReadFile(const std::string& path, const std::function<void(const JsonRecord&)>& read);

    /// Refuses a member that the kind does not have, lest a misspelt one go unnoticed.
    template <class Base>
    std::shared_ptr<Base> ReadKind(const JsonRecord& record, std::initializer_list<Kind<Base>> kinds) {
        auto made = Choose(record, "kind", kinds, &Kind<Base>::name).read(record, *this);
        record.RefuseUnread();
        return made;
    }

    /// The choice whose name the member holds.
    template <class Choices, class NameOfChoice>
    static const auto& Choose(const JsonRecord& record, std::string_view key, const Choices& choices,
                              NameOfChoice nameOf) {
        const auto wanted = record.Needing(key).Get<std::string>(key);
        std::string known;
        for (const auto& choice : choices) {
            if (std::invoke(nameOf, choice) == wanted) return choice;
            known.append(" ").append(std::invoke(nameOf, choice));
        }
        record.Refuse(key, "is \"" + wanted + "\", which is not one of:" + known);
    }

    template <class T>
    static const T& Choose(const JsonRecord& record, std::string_view key,
                           const std::map<std::string, T>& choices) {
        return Choose(record, key, choices, &std::map<std::string, T>::value_type::first).second;
    }

    /// The value is in the member `key`, or else under "Value" in the resource that "setting" names, which is
    /// read once and shared. `readValue` takes a record and the key of the value in it.
    template <class T, class ReadValue>
    std::shared_ptr<const ValueProvider<T>> ReadProvider(const JsonRecord& record, std::string_view key,
                                                         ReadValue readValue) {
        if (!record.Has("setting"))
            return std::make_shared<DefaultProvider<T>>(readValue(record.Needing(key), key));

        const std::string path = ReadPath(record, "setting");
        std::shared_ptr<const void>& setting = _settings[{path, typeid(T)}];
        if (!setting) {
            ReadFile(path, [&](const JsonRecord& file) {
                FieldSetting<T> read{readValue(file.Needing("Value"), "Value")};
                file.RefuseUnread();
                setting = std::make_shared<FieldSetting<T>>(std::move(read));
            });
        }
        return std::make_shared<SOProvider<T>>(std::static_pointer_cast<const FieldSetting<T>>(setting));
    }

    /// A member that must be the path of a resource.
    static std::string ReadPath(const JsonRecord& record, std::string_view key);

private:
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<const void>> _settings;
};

}  // namespace glimmora
