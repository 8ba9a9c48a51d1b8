// PropKit: the scenery pieces the three map looks share (rocks, trees, crates, barrels,
// sandbags, cars, walls, huts...), each built at a spot of a Prop in the colours it is given and,
// when `solid`, blocking its footprint. Yaw is in degrees about the vertical axis.
#pragma once

#include <string_view>

#include "Prop.h"

namespace stagegen {

struct Tones {
    std::string_view main;
    std::string_view dark;
    std::string_view light;
};

void Rock(Prop& p, const Vec3& at, const Vec3& size, const Tones& t, float yaw, bool solid);
void RoundTree(Prop& p, const Vec3& at, float height, const Tones& leaves, bool solid);
// A tiered conifer; with `snow` every tier carries a snow cap.
void Conifer(Prop& p, const Vec3& at, float height, std::string_view needles, bool snow,
             bool solid);
void Bush(Prop& p, const Vec3& at, float size, const Tones& t, bool solid);
void Crate(Prop& p, const Vec3& at, float size, const Tones& wood, float yaw, bool solid);
void Barrel(Prop& p, const Vec3& at, std::string_view body, std::string_view bands, bool solid);
// Sandbags in `rows` staggered courses along the local x axis.
void Sandbags(Prop& p, const Vec3& at, float length, int rows, const Tones& t, float yaw);
void Car(Prop& p, const Vec3& at, std::string_view body, float yaw, bool wrecked, bool snow);
void Fence(Prop& p, const Vec3& at, float length, const Tones& wood, float yaw, bool solid);
// A wall of blocks; `broken` leaves gaps and a ragged top.
void BlockWall(Prop& p, const Vec3& at, float length, float height, const Tones& t, float yaw,
               bool broken);
void Hut(Prop& p, const Vec3& at, const Tones& walls, const Tones& roof, float yaw, bool snow);
void Tent(Prop& p, const Vec3& at, const Tones& cloth, float yaw);
void Cactus(Prop& p, const Vec3& at, float height, bool solid);
void Palm(Prop& p, const Vec3& at, float height, float lean, bool solid);
void Column(Prop& p, const Vec3& at, float height, const Tones& t, bool solid);
void HayBale(Prop& p, const Vec3& at, float yaw);
void LogPile(Prop& p, const Vec3& at, float yaw);
void Snowman(Prop& p, const Vec3& at);
void StreetLamp(Prop& p, const Vec3& at);
void Tank(Prop& p, const Vec3& at, const Tones& t);
// A flat tuft of grass blades or a small flower, for the field (never solid).
void Tuft(Prop& p, const Vec3& at, std::string_view paint, float size, float yaw);

}  // namespace stagegen
