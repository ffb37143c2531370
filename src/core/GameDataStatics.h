// Class-wide values of the progress: the save file's name and place, the one progress record, the story level ids.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/GameData.h"

namespace VoGameData {

class GameDataStatics {
 public:
  GameDataStatics() = delete;

  // Constant-initialised, so they are ready before any other static is built.
  static constexpr std::string_view FILE_NAME = "VoGameData";
  // The current level's identifier once every story level has been won.
  static constexpr std::string_view LAST_LEVEL_ID = "last";
  static constexpr std::array<std::string_view, 25> LEVEL_IDS = {
      "ef3ee57a-5dc9-4ad1-b144-ce6d19fdc947",  // 0
      "fd2b4de0-6e4f-4b0d-91b5-e7fc46b29943",  // 1
      "80dd5fe8-be1e-4533-8b67-69633287b26f",  // 2
      "b160ea74-d317-4408-840a-0ffd4def8692",  // 3
      "cd781a83-4e05-48ff-b317-1d64cb3d26f6",  // 4
      "58ef2a66-ad75-4e56-bd25-808a0ff6566c",  // 5
      "9550ef12-00a5-4513-a10e-4cabf4a88dc7",  // 6
      "b5660949-73c8-4719-9d32-2d8ee8ea42e6",  // 7
      "534520b0-e870-4987-94c3-cfa97898e98b",  // 8
      "e6065940-f25c-4d16-9757-a163314c46cf",  // 9
      "154ab5a8-442b-4b57-b13a-685933031547",  // 10
      "e274a36b-3d33-41bc-8d3d-df6691d17765",  // 11
      "438c7f81-60c6-488d-b4dd-7edde30cea31",  // 12
      "386ed96a-c613-4414-b870-e0b46e65b21c",  // 13
      "8b435148-9d37-497a-8998-b653bc846532",  // 14
      "2ef7d3d7-cd99-498a-9066-4c130b64be10",  // 15
      "420330e3-6bba-42fc-963b-2e43d06385db",  // 16
      "bcfee5b2-7c99-43b0-a1ae-71790bb54541",  // 17
      "c01a9b8a-357d-4fd8-807e-723ec18b594e",  // 18
      "6b90479f-4ca1-4339-bb44-5dbd42d7e88c",  // 19
      "9c51c779-a5de-4565-8c79-319732203c89",  // 20
      "0ed07276-0d7f-43dd-a3fe-409cb4743642",  // 21
      "ccf7e2c1-c79a-4ca9-a4e6-a99fdfb4020b",  // 22
      "9f60407c-8adf-4414-a04e-d44d545bb752",  // 23
      "9d041630-cafa-442d-9089-5153a9979972",  // 24
  };

  // Absent until the first reset or load; every part keeps and changes this very record.
  static inline std::shared_ptr<GameData> GAME_DATA;

  // Why the save file could not be read this run, empty while it could. Once set it stays for the run: nothing
  // writes the save then, so the progress in it survives until the fault is mended.
  static inline std::string READ_FAULT;

  // What became of a save that was there but could not be used (the line that said so), empty while there was none.
  // The window tells the player.
  static inline std::string SET_ASIDE;

  // A function, because the data folder may be moved by the command line after static initialisation.
  static std::string PATH_NAME();
};

}  // namespace VoGameData
