/*
 * Collects measured figures in one list shared by the whole process and prints them as a table.
 * The functions that record a figure differ only in whether they leave out the value or the
 * budget, and each hands its row to the same helper. Printing fills in the iteration's time and
 * judges each row, but leaves the list as it was.
 */
#include "benchmark/harness/figures.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/core.h>

namespace glimmora::Figures {
namespace {

struct Figure {
    std::string name;
    /// Empty for the time of an iteration.
    std::optional<double> value;
    std::optional<double> budget;
    std::string unit;
};

std::vector<Figure> figures;

/// The library may call a benchmark several times; the last call counts.
void Keep(Figure figure) {
    // Names stay unique, and a figure recorded again moves to the end: A, B, then A prints as B,
    // A.
    std::erase_if(figures, [&](const Figure& other) { return other.name == figure.name; });
    figures.push_back(std::move(figure));
}

void PrintRow(std::string_view benchmark, std::string_view figure, std::string_view value,
              std::string_view budget, std::string_view verdict) {
    fmt::print("{:<32}{:<34}{:>12}{:>12}  {}\n", benchmark, figure, value, budget, verdict);
}

}  // namespace

void Check(std::string name, double value, double budget, std::string unit) {
    Keep({std::move(name), value, budget, std::move(unit)});
}

void Note(std::string name, double value, std::string unit) {
    Keep({std::move(name), value, std::nullopt, std::move(unit)});
}

void CheckIteration(std::string name, double budgetMs) {
    Keep({std::move(name), std::nullopt, budgetMs, "ms"});
}

double Median(std::vector<double> values) {
    if (values.empty()) throw std::invalid_argument("There is no figure to take the median of.");
    std::ranges::sort(values);
    const std::size_t middle = values.size() / 2;
    // Sorted 1, 2, 9 gives 2, at index 1; sorted 1, 2, 4, 9 gives 3, the mean of indexes 1 and 2.
    return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintHeading() {
    // The three trailing blanks match the space and two-wide unit after each number, so headings
    // end where the numbers do.
    PrintRow("Benchmark", "Figure", "Measured   ", "Budget   ", "");
}

bool Report(const std::string& benchmark, double iterationMs) {
    bool allHeld = true;
    for (const Figure& figure : figures) {
        const auto show = [&](double number) {
            // Three significant digits would turn 1234 into 1.23e+03; six keep it as 1234.
            return fmt::format("{:.{}g} {:<2}", number, number < 1000 ? 3 : 6, figure.unit);
        };
        const double value = figure.value.value_or(iterationMs);
        // A value equal to its budget holds, so a budget of 0 accepts exactly 0.
        const bool held = !figure.budget || value <= *figure.budget;
        PrintRow(&figure == &figures.front() ? benchmark : "", figure.name, show(value),
                 figure.budget ? show(*figure.budget) : "",
                 !figure.budget ? ""
                 : held         ? "ok"
                                : "MISSED");
        allHeld &= held;
    }
    return allHeld;
}

}  // namespace glimmora::Figures
