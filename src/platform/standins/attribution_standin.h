// An attribution service that only remembers what it was told.
#pragma once

#include <vector>

#include "platform/services/attribution.h"

namespace trellway {

class AttributionStandin : public AttributionService {
 public:
  void Initialize(const std::string& id) override { userId = id; }
  void ReportPurchase(AttributedPurchase purchase) override { purchases.push_back(std::move(purchase)); }

  std::string userId;
  std::vector<AttributedPurchase> purchases;
};

}  // namespace trellway
