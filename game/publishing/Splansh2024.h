#pragma once
/// The splash screen. Its first showing in a process switches the log off for good and reveals
/// the privacy-policy panel (the child "policy") 3 seconds later; a later showing in the same
/// process hides the splash at once.
#include "engine/Component.h"

class Splansh2024 : public engine::Component {
  LH_COMPONENT(Splansh2024)
 public:
  /// Set once the splash has been shown in this process.
  static inline bool isNoFirst = false;

  void Start() override;
  /// Shows the child "policy".
  void policyShow();

  static void Fields(engine::FieldList<Splansh2024>& f);
  static void Methods(engine::MethodList<Splansh2024>& m);
};
