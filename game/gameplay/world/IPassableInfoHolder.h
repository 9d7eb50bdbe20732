#pragma once

namespace Kvh::DataHolders {
class PassableInformation;
}

namespace Kvh::Entity::Passables {

// A passable's AI-facing record.
class IPassableInfoHolder {
 public:
  virtual ~IPassableInfoHolder() = default;
  // Null before the passable first ran.
  virtual DataHolders::PassableInformation* PassableInformation() = 0;
};

}  // namespace Kvh::Entity::Passables
