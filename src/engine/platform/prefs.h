#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The preferences: integers, reals and texts by key. Reads are served from memory. The writes of one frame
/// reach the disk together at its end, so a killed process never leaves half of a change. Main thread only.
namespace glimmora::Prefs {

using Value = std::variant<int, float, std::string>;

bool Has(std::string_view key);
std::optional<Value> Get(std::string_view key);

/// The fallback when the key is missing, or holds what is not exactly a value of the type, which is reported
/// once. A whole real or the text of an integer serves as an integer, an integer or the text of a number as a
/// real, and a number as its text: the digits of one stored in a record's place, for instance.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
/// Takes the text without a copy: a record of megabytes, say.
void SetString(std::string_view key, std::string&& value);
void SetString(std::string_view key, const char* value);

void Delete(std::string_view key);
void DeleteAll();

/// False from a failed attempt to reach the disk until one works: meanwhile the changes live only in memory.
bool IsSaving();

/// For tests: until the work that the store does beside the frames, such as copying its journal, has ended.
void WaitForJournal();

/// For the frame cycle.
void Open(const std::filesystem::path& folder);
void Commit();
void Close();

}  // namespace glimmora::Prefs
