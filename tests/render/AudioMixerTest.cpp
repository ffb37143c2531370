#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "render/AudioMixer.h"

namespace {

std::shared_ptr<const platform::AudioClip> Clip(std::vector<float> samples) {
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = "test";
  clip->samples = std::move(samples);
  return clip;
}

std::vector<float> Mix(render::AudioMixer& mixer, std::size_t count) {
  std::vector<float> out(count, 7.0f);
  mixer.Mix(out.data(), count);
  return out;
}

// Voices add up at their volumes and are held inside -1..1; a finished voice leaves, silence follows.
TEST(AudioMixerTest, AddsVoicesAtTheirVolumesAndEndsThem) {
  render::AudioMixer mixer;
  mixer.Play(Clip({0.5f, 0.5f, 0.5f}), 1.0f);
  mixer.Play(Clip({0.4f, -0.4f}), 0.5f);
  EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.7f, 0.3f}));
  EXPECT_EQ(Mix(mixer, 3), (std::vector<float>{0.5f, 0.0f, 0.0f}));
  EXPECT_EQ(mixer.Voices(), 0u);

  mixer.Play(Clip({0.9f}), 1.0f);
  mixer.Play(Clip({0.9f}), 1.0f);
  EXPECT_EQ(Mix(mixer, 1), (std::vector<float>{1.0f}));
}

// Muted, the stream is silent but the voices go on: unmuting brings back only what is still due.
TEST(AudioMixerTest, MutingSilencesWithoutHoldingSoundsBack) {
  render::AudioMixer mixer;
  mixer.Play(Clip({0.1f, 0.2f, 0.3f, 0.4f}), 1.0f);
  mixer.SetMuted(true);
  EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.0f, 0.0f}));
  mixer.SetMuted(false);
  EXPECT_EQ(Mix(mixer, 2), (std::vector<float>{0.3f, 0.4f}));
}

// Beyond the limit the oldest voice makes room; clips at another rate are stepped through at theirs.
TEST(AudioMixerTest, DropsTheOldestVoiceAndFollowsEachClipsRate) {
  render::AudioMixer mixer(1000);
  auto first = Clip({0.01f, 0.01f});
  mixer.Play(first, 1.0f);
  for (std::size_t i = 1; i < render::AudioMixer::MAX_VOICES; ++i) mixer.Play(Clip({0.0f, 0.0f}), 1.0f);
  mixer.Play(Clip({0.02f, 0.02f}), 1.0f);
  EXPECT_EQ(mixer.Voices(), render::AudioMixer::MAX_VOICES);
  EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.02f);

  auto half = std::make_shared<platform::AudioClip>();
  half->sampleRate = 500;
  half->samples = {0.1f, 0.2f};
  render::AudioMixer slow(1000);
  slow.Play(half, 1.0f);
  EXPECT_EQ(Mix(slow, 5), (std::vector<float>{0.1f, 0.1f, 0.2f, 0.2f, 0.0f}));
}

// The player's volume scales every voice on top of its own volume, and a change reaches voices already playing.
TEST(AudioMixerTest, TheVolumeScalesEveryVoice) {
  render::AudioMixer mixer;
  mixer.Play(Clip({0.8f, 0.8f, 0.8f}), 0.5f);
  mixer.SetVolume(0.5f);
  EXPECT_EQ(Mix(mixer, 1), (std::vector<float>{0.2f}));
  mixer.SetVolume(0.0f);
  EXPECT_EQ(Mix(mixer, 1), (std::vector<float>{0.0f}));
  mixer.SetVolume(1.0f);
  EXPECT_EQ(Mix(mixer, 1), (std::vector<float>{0.4f}));
}

}  // namespace
