#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/SoundClips.h"

namespace {

float Loudest(const platform::AudioClip& clip) {
  float loudest = 0.0f;
  for (float sample : clip.samples) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

// The loops go round without a knock at the seam: the step from the last sample to the first is no bigger than
// the steps inside the loop; they are made once, whatever asks for them.
TEST(SoundClips, TheMusicLoopsJoinWithoutAJumpAndAreSharedByEveryone) {
  for (const auto& make : {&content::SoundClips::CalmMusic, &content::SoundClips::BattleMusic}) {
    const std::shared_ptr<const platform::AudioClip> clip = make();
    SCOPED_TRACE(clip->name);
    ASSERT_GT(clip->Length(), 4.0f) << "long enough not to nag";
    const std::vector<float>& samples = clip->samples;
    float largestStep = 0.0f;
    for (std::size_t i = 1; i < samples.size(); ++i)
      largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    EXPECT_GT(Loudest(*clip), 0.5f);
    EXPECT_LE(Loudest(*clip), 1.0f);
    EXPECT_EQ(make(), clip);
  }
}

// Every sound is heard, held inside -1..1 and shorter than the moment it belongs to.
TEST(SoundClips, TheInterfaceSoundsAreShortAndHeard) {
  struct Case {
    std::shared_ptr<const platform::AudioClip> (*make)();
    float longest;
  };
  for (const Case& c : {Case{&content::SoundClips::Click, 0.1f}, Case{&content::SoundClips::VictorySting, 2.5f},
                        Case{&content::SoundClips::DefeatSting, 2.5f}}) {
    const auto clip = c.make();
    SCOPED_TRACE(clip->name);
    EXPECT_LE(clip->Length(), c.longest);
    EXPECT_GT(Loudest(*clip), 0.1f);
    EXPECT_LE(Loudest(*clip), 1.0f);
  }
}

}  // namespace
