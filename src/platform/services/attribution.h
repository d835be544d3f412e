// The service that credits installs and purchases to the campaigns that brought them.
#pragma once

#include <map>
#include <string>

namespace trellway {

struct AttributedPurchase {
  std::string productId;
  bool isRestore = false;
  std::map<std::string, std::string> attributes;
};

class AttributionService {
 public:
  virtual ~AttributionService() = default;

  virtual void Initialize(const std::string& userId) = 0;
  virtual void ReportPurchase(AttributedPurchase purchase) = 0;
};

AttributionService& Attribution();

}  // namespace trellway
