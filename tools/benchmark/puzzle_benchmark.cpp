#include <benchmark/benchmark.h>

#include "benchmark/harness/figures.h"
#include "engine/platform/resources.h"
#include "puzzle/grid/word_grid_factory_seeded.h"
#include "puzzle/words/dictionnary_manager.h"
#include "puzzle/words/language.h"

namespace glimmora {
namespace {

/// The largest grid of a phone: 13 by 14 with 16 words.
void ProGrid(benchmark::State& state, const char* list, const char* category) {
    const WordLists lists = WordLists::Parse(Resources::ReadText(list));
    const std::vector<std::string>& words = *category ? lists._Dictionnary.at(category) : lists._NoCategory;
    int seed = 0;
    for (auto _ : state)  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop.
        benchmark::DoNotOptimize(WordGridFactorySeeded(++seed).FromWords(words, {13, 14}, 16));
    Figures::CheckIteration("making a grid", 0.2);
}
BENCHMARK_CAPTURE(ProGrid, EnglishAnimals, "Words/words_EN.csv", "animals");
BENCHMARK_CAPTURE(ProGrid, EnglishAnyWord, "Words/words_EN.csv", "");
BENCHMARK_CAPTURE(ProGrid, RussianAnyWord, "Words/words_RU.csv", "");

/// The texts and words of one language, from their files.
void ReadLanguage(benchmark::State& state, SystemLanguage language) {
    DictionnaryManager words;
    DictionnaryManager::language = language;
    for (auto _ : state) {  // NOLINT(clang-analyzer-deadcode.DeadStores): the library's own loop.
        Language::LoadLanguage();
        words.CreateDictionnary();
    }
    Figures::CheckIteration("reading texts and words", 5);
}
BENCHMARK_CAPTURE(ReadLanguage, English, SystemLanguage::English);
BENCHMARK_CAPTURE(ReadLanguage, Russian, SystemLanguage::Russian);

}  // namespace
}  // namespace glimmora
