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

// At a rate of 100 samples a second, so that a fade and a ducking take a countable number of samples.
constexpr int kSlowRate = 100;
const auto kFadeSamples = static_cast<std::size_t>(render::AudioMixer::MUSIC_FADE_SECONDS * kSlowRate + 0.5f);
const auto kDuckSamples = static_cast<std::size_t>(render::AudioMixer::DUCK_SECONDS * kSlowRate + 0.5f);

std::shared_ptr<const platform::AudioClip> SlowClip(std::vector<float> samples) {
  auto clip = std::make_shared<platform::AudioClip>();
  clip->name = "loop";
  clip->sampleRate = kSlowRate;
  clip->samples = std::move(samples);
  return clip;
}

// The music rises over its fade, then goes round and round its loop at its volume under the player's.
TEST(AudioMixerTest, MusicFadesInAndLoops) {
  render::AudioMixer mixer(kSlowRate);
  mixer.PlayMusic(SlowClip({0.1f, 0.2f, 0.3f}), 0.5f);
  const std::vector<float> rising = Mix(mixer, kFadeSamples + 1);
  EXPECT_FLOAT_EQ(rising[0], 0.0f);
  for (std::size_t i = 1; i < rising.size(); ++i) EXPECT_LT(rising[i] / (0.1f * (i % 3 + 1)), 0.5f + 1e-6f);
  mixer.SetVolume(0.5f);
  const std::vector<float> steady = Mix(mixer, 6);
  const std::size_t phase = (kFadeSamples + 1) % 3;
  for (std::size_t i = 0; i < steady.size(); ++i)
    EXPECT_NEAR(steady[i], 0.25f * 0.1f * static_cast<float>((phase + i) % 3 + 1), 1e-6f) << i;
  EXPECT_EQ(mixer.Voices(), 0u) << "the music is no voice";
}

// While a voice sounds the music steps back to its ducked share, and returns once the voice is over.
TEST(AudioMixerTest, MusicStepsBackUnderEveryVoice) {
  render::AudioMixer mixer(kSlowRate);
  mixer.PlayMusic(SlowClip({0.5f}), 1.0f);
  Mix(mixer, kFadeSamples + 1);
  EXPECT_NEAR(Mix(mixer, 1)[0], 0.5f, 1e-6f);
  mixer.Play(SlowClip(std::vector<float>(kDuckSamples * 3, 0.0f)), 1.0f);
  const std::vector<float> ducked = Mix(mixer, kDuckSamples * 2);
  EXPECT_NEAR(ducked.back(), 0.5f * render::AudioMixer::MUSIC_DUCKING, 1e-6f);
  Mix(mixer, kDuckSamples);  // the voice ends
  const std::vector<float> back = Mix(mixer, kDuckSamples * 2);
  EXPECT_NEAR(back.back(), 0.5f, 1e-6f);
}

// A new loop rises as the old one falls; the same loop again keeps its place; rewinding plays samples again.
TEST(AudioMixerTest, LoopsCrossFadeAndRewind) {
  render::AudioMixer mixer(kSlowRate);
  auto calm = SlowClip({0.2f});
  mixer.PlayMusic(calm, 1.0f);
  Mix(mixer, kFadeSamples + 1);
  mixer.PlayMusic(SlowClip({-0.2f}), 1.0f);
  const std::vector<float> crossing = Mix(mixer, kFadeSamples + 1);
  EXPECT_GT(crossing.front(), 0.15f) << "the old loop still almost whole";
  EXPECT_NEAR(crossing.back(), -0.2f, 1e-5f) << "only the new one left";

  render::AudioMixer counting(kSlowRate);
  std::vector<float> ramp;
  for (int i = 0; i < 200; ++i) ramp.push_back(static_cast<float>(i) / 400.0f);
  auto loop = SlowClip(ramp);
  counting.PlayMusic(loop, 1.0f);
  Mix(counting, kFadeSamples + 10);
  const std::vector<float> first = Mix(counting, 5);
  counting.PlayMusic(loop, 1.0f);
  counting.RewindMusic(5);
  EXPECT_EQ(Mix(counting, 5), first);
  counting.RewindMusic(kFadeSamples + 20);  // past the loop's start: from its end
  EXPECT_NEAR(Mix(counting, 1)[0], ramp[ramp.size() - 5], 1e-6f);
}

}  // namespace
