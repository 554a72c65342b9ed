// What opening a dictionary costs now that it checks the letter graph, for the
// nine dictionaries of the build: TDCTFile's open (header, the file read whole, the check of
// every reachable node, the first block) against a floor that maps the same
// file and reads every node once in file order.
//
//   dct_open_bench [--benchmark_repetitions=N]   (dictionaries from KELVO_PROGRAM_DIR)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "dct_file.h"
#include "ratio_reporter.h"

namespace {

void BM_OpenDictionary(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    TDCTFile file(path);
    benchmark::DoNotOptimize(file.NodeCount());
  }
}

void BM_ReadEveryNode(benchmark::State& state, const std::string& path) {
  for (auto _ : state) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    ::fstat(fd, &info);
    const auto size = static_cast<std::size_t>(info.st_size);
    void* map = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    const auto* bytes = static_cast<const std::uint8_t*>(map);
    std::uint32_t sum = 0;
    for (std::size_t i = DCTHeaderSize; i + 4 <= size; i += 4)
      sum += static_cast<std::uint32_t>(bytes[i]) | static_cast<std::uint32_t>(bytes[i + 1]) << 8 |
             static_cast<std::uint32_t>(bytes[i + 2]) << 16 |
             static_cast<std::uint32_t>(bytes[i + 3]) << 24;
    benchmark::DoNotOptimize(sum);
    ::munmap(map, size);
    ::close(fd);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<TRatioReporter::TPair> pairs;
  for (const char* name : {"ENGLISH", "BRITISH", "DUTCH", "FRENCH", "GERMAN", "ITALIAN", "SPANISH",
                           "MEDICAL", "LEGAL"}) {
    const std::string path = std::string(KELVO_PROGRAM_DIR) + "/" + name + ".DCT";
    if (!std::filesystem::exists(path)) continue;
    benchmark::RegisterBenchmark((std::string("BM_OpenDictionary/") + name).c_str(),
                                 BM_OpenDictionary, path)
        ->UseRealTime();
    benchmark::RegisterBenchmark((std::string("BM_ReadEveryNode/") + name).c_str(),
                                 BM_ReadEveryNode, path)
        ->UseRealTime();
    pairs.push_back(
        {std::string("BM_OpenDictionary/") + name, std::string("BM_ReadEveryNode/") + name});
  }
  return RunWithRatios(argc, argv, pairs);
}
