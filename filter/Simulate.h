// The ladder's AC response: the transmission S21 from a source of the
// source resistance into the load, 1 for a lossless match.
#pragma once

#include "Circuit.h"
#include "Jet.h"

namespace filter {

// Mesh currents: one loop per crystal, a tridiagonal impedance matrix.
Complex MeshTransmission(const Circuit& circuit, double hz);

// S21 and its derivative by ω, exactly: for the group delay.
Jet MeshTransmissionSlope(const Circuit& circuit, double hz);

// The same circuit as a cascade of series and shunt two-ports (ABCD
// matrices): an independent solve to check the mesh solve against.
Complex CascadeTransmission(const Circuit& circuit, double hz);

// -20 log10 |S21|
double InsertionLossDb(Complex transmission);

}  // namespace filter
