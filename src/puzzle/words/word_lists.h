#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace glimmora {

/// The words of one language. Seeded grids depend on their order, which is that of the file.
struct WordLists {
    /// Reads a header line, then one "category,word" to a line. Either may be in double quotes, and a blank
    /// category means none. A line without a comma or not in UTF-8 is passed over, as is a third field.
    static WordLists Parse(std::string_view text);

    /// The words by category.
    std::map<std::string, std::vector<std::string>, std::less<>> _Dictionnary;
    std::vector<std::string> _NoCategory;
    /// In the order in which the file first names them.
    std::vector<std::string> _Categories;
};

}  // namespace glimmora
