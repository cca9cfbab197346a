#pragma once

namespace ombrekin {

inline constexpr int FirstRift = 1;
inline constexpr int LastRift = 75;

/// The difficulty that a rift is played at.
int RiftTier(int rift);

/// The first rift of that tier; for a number that is no difficulty, the first of all.
int LowestStartingRift(int difficulty);

int RiftMonsterLevel(int rift);

} // namespace ombrekin
