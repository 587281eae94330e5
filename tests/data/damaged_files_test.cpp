// Every reader fed drawing files cut at every record boundary (and inside
// records) and with bytes flipped: a failure code or a message, never a
// crash or a read outside the file.
#include <gtest/gtest.h>

#include <random>

#include "damaged_files.h"
#include "data/model_loader.h"
#include "data/result_loaders.h"
#include "data/unpack_eigen.h"
#include "data/unpack_result.h"
#include "fixture.h"

namespace qora::data::test {
namespace {

TEST(DamagedFiles, PltCutAtEveryRecordBoundary) {
  MiniFrame f = sampleFrame(3);
  Bytes plt = buildPlt(f);
  auto cuts = recordBoundaries(f, false);
  ASSERT_EQ(cuts.back(), plt.size());
  cuts.pop_back();
  cuts.push_back(0);
  for (std::size_t cut : cuts) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(unpacksAndLoads(DataKind::Result3D, Bytes(plt.begin(), plt.begin() + cut)));
  }
}

TEST(DamagedFiles, PleCutAtEveryRecordBoundary) {
  MiniFrame f = sampleFrame(1);
  Bytes ple = buildPle(f);
  auto cuts = recordBoundaries(f, true);
  ASSERT_EQ(cuts.back(), ple.size());
  cuts.pop_back();
  for (std::size_t cut : cuts) {
    SCOPED_TRACE(cut);
    EXPECT_FALSE(unpacksAndLoads(DataKind::EigenResult3D, Bytes(ple.begin(), ple.begin() + cut)));
  }
}

TEST(DamagedFiles, FlippedBytesNeverCrash) {
  std::mt19937 rng(7);
  for (DataKind kind : {DataKind::Result3D, DataKind::EigenResult3D}) {
    MiniFrame f = sampleFrame(3);
    const Bytes good = kind == DataKind::Result3D ? buildPlt(f) : buildPle(f);
    ASSERT_TRUE(unpacksAndLoads(kind, good));
    for (std::size_t at = 1; at < good.size(); ++at) {
      Bytes bad = good;
      bad[at] ^= static_cast<unsigned char>(1u << (rng() % 8));
      unpacksAndLoads(kind, bad); // either answer is fine; no crash, no overrun
    }
    for (int round = 0; round < 200; ++round) {
      Bytes bad = good;
      for (int i = 0; i < 4; ++i)
        bad[1 + rng() % (bad.size() - 1)] = static_cast<unsigned char>(rng());
      unpacksAndLoads(kind, bad);
    }
  }
}

} // namespace
} // namespace qora::data::test
