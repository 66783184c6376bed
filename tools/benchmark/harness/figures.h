#pragma once

#include <string>
#include <vector>

/// What a benchmark has found. Each figure becomes a row of the report, and one over its budget fails the
/// run.
namespace glimmora::Figures {

void Check(std::string name, double value, double budget, std::string unit = {});
/// For a figure that has no budget.
void Note(std::string name, double value, std::string unit = {});
/// For the time of one pass of the benchmark's loop, which the library measures.
void CheckIteration(std::string name, double budgetMs);

/// The middle one, or the mean of the two in the middle. Several plays give one figure so, where what else
/// the machine does would make the best play a lucky one and the worst an unlucky one.
double Median(std::vector<double> values);

void PrintHeading();
/// Prints this process's rows. False when a figure is over its budget.
bool Report(const std::string& benchmark, double iterationMs);

}  // namespace glimmora::Figures
