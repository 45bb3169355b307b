// One entry field's text into its quantity: normalize, parse, store.
#pragma once

#include <string>

namespace calc {

void StoreFieldText(double& quantity, const std::string& fieldText);

}  // namespace calc
