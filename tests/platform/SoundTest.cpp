/*
 * Checks which calls to Play reach the audio backend, and what the samples of generated clips look
 * like. The backend here keeps a record of the plays, which the first test reads back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"
#include "platform/NullAudioBackend.h"
#include "platform/Scene.h"
#include "platform/SoundSource.h"

using platform::AudioClip;
using platform::Scene;
using platform::SoundSource;

namespace {

TEST(SoundSource, PlaysItsClipThroughTheScenesBackendOnlyWhenItCan) {
  // Declared before the scene so that it outlives it, as the scene's audio is given its address.
  platform::NullAudioBackend backend;
  Scene scene;
  scene.System<platform::Audio>().SetBackend(&backend);
  SoundSource& source = scene.CreateObject("archer").AddComponent<SoundSource>();
  source.Play();  // no clip yet
  source.clip = AudioClip::Tone("shot", 440.0f, 0.1f, 0.5f);
  scene.RunFrame(0.25f);
  source.Play();
  source.SetEnabled(false);
  source.Play();
  source.SetEnabled(true);
  source.Play();

  // Of the four calls, the one without a clip and the one while disabled leave no record.
  ASSERT_EQ(backend.Played().size(), 2u);
  EXPECT_EQ(backend.Played()[0].clip, "shot");
  EXPECT_EQ(backend.Played()[0].object, "archer");
  EXPECT_DOUBLE_EQ(backend.Played()[0].time, 0.25);
  backend.Clear();
  scene.System<platform::Audio>().SetBackend(nullptr);
  source.Play();
  EXPECT_TRUE(backend.Played().empty());
}

TEST(AudioClip, ProceduralClipsHaveTheirLengthFadeOutAndRepeat) {
  const auto tone = AudioClip::Tone("coin", 1000.0f, 0.5f, 0.8f);
  // The length may be off by one sample, because a clip holds a whole number of them.
  EXPECT_NEAR(tone->Length(), 0.5f, 1.0f / AudioClip::SAMPLE_RATE);
  const auto loudest = [](const std::vector<float>& s, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(s[i]));
    return peak;
  };
  const std::size_t n = tone->samples.size();
  EXPECT_NEAR(loudest(tone->samples, 0, n / 10), 0.8f, 0.05f);
  // The last twentieth must be almost silent.
  EXPECT_LT(loudest(tone->samples, n - n / 20, n), 0.05f);

  const auto noise = AudioClip::NoiseBurst("blow", 0.2f, 1.0f, 7);
  // The last argument fixes the noise: 7 gives the same samples twice, 8 gives others.
  EXPECT_EQ(noise->samples, AudioClip::NoiseBurst("blow", 0.2f, 1.0f, 7)->samples);
  EXPECT_NE(noise->samples, AudioClip::NoiseBurst("blow", 0.2f, 1.0f, 8)->samples);
  EXPECT_LE(loudest(noise->samples, 0, noise->samples.size()), 1.0f);
  EXPECT_GT(loudest(noise->samples, 0, noise->samples.size() / 10), 0.5f);
}

}  // namespace
