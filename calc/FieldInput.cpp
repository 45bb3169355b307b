#include "FieldInput.h"

#include "NumberText.h"
#include "Quantities.h"

namespace calc {

void StoreFieldText(double& quantity, const std::string& fieldText)
{
    StoreQuantity(quantity, ParseNumber(NormalizeSeparator(fieldText)));
}

}  // namespace calc
