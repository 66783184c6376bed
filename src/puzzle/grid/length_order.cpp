/*
 * Sorts words by descending length with a quicksort that switches to insertion sort for short
 * ranges and to heap sort when the recursion gets too deep. LongestFirst measures each word once,
 * sorts the entries and returns only their views. The sort is not stable, so the thresholds, the
 * pivot choice and the order of swaps all shape the result among equal lengths.
 */
#include "puzzle/grid/length_order.h"

#include <bit>
#include <utility>

#include "engine/base/strings.h"

namespace glimmora {
namespace {

constexpr int kMostForInsertion = 16;

struct Entry {
    std::string_view word;
    std::size_t length;
};
using Entries = std::span<Entry>;

bool Precedes(const Entry& a, const Entry& b) {
    return a.length > b.length;
}

void OrderPair(Entry& first, Entry& second) {
    if (Precedes(second, first)) std::swap(first, second);
}

void OrderThree(Entry& first, Entry& second, Entry& third) {
    OrderPair(first, second);
    OrderPair(first, third);
    OrderPair(second, third);
}

void InsertionSort(Entries entries) {
    for (std::size_t i = 1; i < entries.size(); ++i) {
        for (std::size_t j = i; j > 0 && Precedes(entries[j], entries[j - 1]); --j) {
            std::swap(entries[j], entries[j - 1]);
        }
    }
}

// The root of this heap is the entry that belongs last, a shortest one, so HeapSort can move it to
// the end.
void SiftDown(Entries heap, std::size_t parent) {
    for (std::size_t child = 2 * parent + 1; child < heap.size(); child = 2 * parent + 1) {
        if (child + 1 < heap.size() && Precedes(heap[child], heap[child + 1])) ++child;
        if (!Precedes(heap[parent], heap[child])) return;
        std::swap(heap[parent], heap[child]);
        parent = child;
    }
}

void HeapSort(Entries entries) {
    for (std::size_t parent = entries.size() / 2; parent-- > 0;) SiftDown(entries, parent);
    // The subtraction would wrap on an empty range, but Sort comes here only with more than 16
    // entries.
    for (std::size_t last = entries.size() - 1; last > 0; --last) {
        std::swap(entries.front(), entries[last]);
        SiftDown(entries.first(last), 0);
    }
}

/// Splits around the median of the first, middle and last entry, and returns where that median ends up.
std::size_t Partition(Entries entries) {
    const std::size_t last = entries.size() - 1;
    OrderThree(entries.front(), entries[last / 2], entries.back());
    Entry& pivot = entries[last - 1];
    std::swap(entries[last / 2], pivot);

    std::size_t left = 0;
    std::size_t right = last - 1;
    while (left < right) {
        // Neither scan needs a bounds check: the left one stops at the pivot in the second last
        // slot at the latest, the right one at the first entry, which OrderThree left no shorter
        // than the pivot.
        while (Precedes(entries[++left], pivot)) {
        }
        while (Precedes(pivot, entries[--right])) {
        }
        if (left < right) std::swap(entries[left], entries[right]);
    }
    std::swap(entries[left], pivot);
    return left;
}

void Sort(Entries entries, int depthLeft) {
    // Not interchangeable with insertion sort: words A, B, C of lengths 3, 3, 5 become C, B, A
    // here, but C, A, B there.
    if (entries.size() == 3) return OrderThree(entries[0], entries[1], entries[2]);
    if (entries.size() <= kMostForInsertion) return InsertionSort(entries);
    if (depthLeft == 0) return HeapSort(entries);

    const std::size_t pivot = Partition(entries);
    Sort(entries.subspan(pivot + 1), depthLeft - 1);
    Sort(entries.first(pivot), depthLeft - 1);
}

}  // namespace

std::vector<std::string_view> LongestFirst(std::span<const std::string> words) {
    std::vector<Entry> entries;
    entries.reserve(words.size());
    for (const std::string& word : words) entries.push_back({word, Strings::ToUtf16(word).size()});

    // The depth limit is twice the bit width: 100 words have a bit width of 7 and so get 14
    // levels.
    Sort(entries, 2 * static_cast<int>(std::bit_width(entries.size())));

    std::vector<std::string_view> ordered;
    ordered.reserve(entries.size());
    for (const Entry& entry : entries) ordered.push_back(entry.word);
    return ordered;
}

}  // namespace glimmora
