// The shop's views that other screens show too, and the registration of its popups.
#pragma once

#include "engine/math.h"

namespace trellway {

class ItemsShopCoinPackage;
class Object;
class Text;
struct ShopCoinPackageData;

// A card 210 high for bundles that hold as many items as `example`, and coins if it does.
ItemsShopCoinPackage* AddBundleView(Object* parent, const ShopCoinPackageData& example, const Vec2& position,
                                    double width);
// The same, to be bought only once.
ItemsShopCoinPackage* AddOneOffBundleView(Object* parent, const ShopCoinPackageData& example, const Vec2& position,
                                          double width);
// A number with a red stroke through it.
Text* AddCrossedOut(Object* parent, const Vec2& position, double width);

void RegisterPackPopups();

}  // namespace trellway
