#include "Road.h"

#include "CalcCrystal.h"
#include "FieldInput.h"
#include "Quantities.h"

namespace calc {

FieldTexts DefaultTexts()
{
    FieldTexts texts;
    for (int i = 0; i < FieldCount; ++i)
        texts[i] = DefaultFieldTexts[i];
    return texts;
}

double& FieldQuantity(int index)
{
    static const std::array<double*, FieldCount> quantities{&C1, &C2, &C3, &Cs, &F1, &F2};
    return *quantities.at(index);
}

void RunRoad(const FieldTexts& cp1251Texts)
{
    for (int i = 0; i < FieldCount; ++i)
        StoreFieldText(FieldQuantity(i), cp1251Texts[i]);
    CalcCrystal();
}

}  // namespace calc
