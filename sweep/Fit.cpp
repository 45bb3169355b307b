#include "Fit.h"

#include "calc/PortableMath.h"

// Packets would sum in another order than scalar code on each platform.
#define EIGEN_DONT_VECTORIZE
#include <Eigen/Dense>

#include <algorithm>
#include <array>
#include <cmath>

namespace sweep {

namespace {

constexpr int MaxUnknowns = 6;
using Matrix = Eigen::Matrix<double, Eigen::Dynamic, Eigen::Dynamic, 0, MaxUnknowns, MaxUnknowns>;
using Vector = Eigen::Matrix<double, Eigen::Dynamic, 1, 0, MaxUnknowns, 1>;

constexpr double NoiseFloorNeper = 0.01 / 8.685889638065035;  // 0.01 dB

double Wrapped(double angle)
{
    return angle - 2 * Pi * std::floor((angle + Pi) / (2 * Pi));
}

class Problem {
public:
    Problem(const MeasuredPoints& points, const Fixture& fixture, const FitSeed& seed,
            const std::vector<bool>& use, bool withPhase)
        : points_(points), fixture_(fixture), seed_(seed), use_(use)
    {
        unknowns_ = withPhase ? 6 : 4;
        // |S11| hardly knows C0 (a reactance across the crystal reflects all
        // the power): the magnitudes of a reflection leave it as seeded.
        c0Held_ = !withPhase && fixture.kind == FixtureKind::Reflection && points.hasPhase;
        const double low = points.hz.front(), high = points.hz.back();
        centreHz_ = (low + high) / 2;
        halfSpanHz_ = std::max((high - low) / 2, 1e-300);
        const double load = fixture.LoadOhm();
        lower_ = {(low - seed.crystal.fsHz) / seed.widthHz, -0.9,
                  (1e-4 * fixture.r0Ohm - seed.crystal.rmOhm) / load, -0.99, -1e300, -1e300};
        upper_ = {(high - seed.crystal.fsHz) / seed.widthHz, 9, 1e3, 99, 1e300, 1e300};
    }

    int Unknowns() const { return unknowns_; }

    Motional CrystalOf(const Vector& p) const
    {
        const Motional& s = seed_.crystal;
        return {s.fsHz + seed_.widthHz * p[0], s.lmH * (1 + p[1]), s.rmOhm + fixture_.LoadOhm() * p[2],
                s.c0F * (1 + p[3])};
    }

    // phase(f) = p4 + p5 (f - centre) / halfSpan = phaseAtZero - 2 pi f delay
    double DelayOf(const Vector& p) const { return unknowns_ == 6 ? -p[5] / (2 * Pi * halfSpanHz_) : 0; }
    double PhaseAtZeroOf(const Vector& p) const
    {
        return unknowns_ == 6 ? p[4] + 2 * Pi * DelayOf(p) * centreHz_ : 0;
    }
    void SetCable(Vector& p, double phaseAtZero, double delay) const
    {
        p[5] = -delay * 2 * Pi * halfSpanHz_;
        p[4] = phaseAtZero - 2 * Pi * delay * centreHz_;
    }

    bool Used(std::size_t i) const { return use_.empty() || use_[i]; }

    // Half the sum of squares; with `normal`, J^T J and J^T r as well.
    double Evaluate(const Vector& p, Matrix* normal, Vector* gradient, std::vector<double>* magnitudes) const
    {
        const Motional crystal = CrystalOf(p);
        const int n = unknowns_;
        if (normal) {
            normal->setZero(n, n);
            gradient->setZero(n);
        }
        if (magnitudes)
            magnitudes->assign(points_.hz.size(), 0);
        double cost = 0;
        const double scales[4] = {seed_.widthHz, seed_.crystal.lmH, fixture_.LoadOhm(), seed_.crystal.c0F};
        for (std::size_t i = 0; i < points_.hz.size(); ++i) {
            if (!Used(i))
                continue;
            const double hz = points_.hz[i];
            std::array<double, MaxUnknowns> jr{}, ji{};
            double rr, ri = 0;
            if (normal) {
                const ModelPoint m = ModelAt(fixture_, crystal, hz);
                const Complex slopes[4] = {m.byFs, m.byLm, m.byRm, m.byC0};
                for (int k = 0; k < 4; ++k) {
                    jr[k] = -slopes[k].real() * scales[k];
                    ji[k] = -slopes[k].imag() * scales[k];
                }
                if (c0Held_)
                    jr[3] = ji[3] = 0;
                Residual(i, m.s, p, rr, ri);
            } else {
                Residual(i, ModelS(fixture_, crystal, hz), p, rr, ri);
            }
            if (magnitudes)
                (*magnitudes)[i] = rr;
            cost += rr * rr;
            if (n == 6) {
                cost += ri * ri;
                ji[4] = -1;
                ji[5] = -(hz - centreHz_) / halfSpanHz_;
            }
            if (normal) {
                for (int a = 0; a < n; ++a) {
                    for (int b = 0; b <= a; ++b)
                        (*normal)(a, b) += jr[a] * jr[b] + (n == 6 ? ji[a] * ji[b] : 0.0);
                    (*gradient)[a] += jr[a] * rr + (n == 6 ? ji[a] * ri : 0.0);
                }
            }
        }
        if (normal) {
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < a; ++b)
                    (*normal)(b, a) = (*normal)(a, b);
            if (c0Held_)
                (*normal)(3, 3) = 1;
        }
        return cost / 2;
    }

    // The cable's phase from the seed: the angle of the mean of the
    // measured-to-model ratios, each of unit length.
    double PhaseSeed(const Motional& crystal) const
    {
        Complex sum = 0;
        for (std::size_t i = 0; i < points_.hz.size(); ++i) {
            const Complex q = Divided(points_.s[i], ModelS(fixture_, crystal, points_.hz[i]));
            const double modulus = std::sqrt(Norm(q));
            if (modulus > 0 && std::isfinite(modulus))
                sum += q / modulus;
        }
        return calc::portable::Atan2(sum.imag(), sum.real());
    }

    bool Clamp(Vector& p) const
    {
        bool clamped = false;
        for (int k = 0; k < unknowns_; ++k) {
            if (p[k] < lower_[k] || p[k] > upper_[k]) {
                p[k] = std::clamp(p[k], lower_[k], upper_[k]);
                clamped = true;
            }
        }
        return clamped;
    }

    bool AtBound(const Vector& p) const
    {
        for (int k = 0; k < 4; ++k) {
            const double margin = 1e-9 * std::max(1.0, std::abs(upper_[k] - lower_[k]));
            if (p[k] <= lower_[k] + margin || p[k] >= upper_[k] - margin)
                return true;
        }
        return false;
    }

private:
    void Residual(std::size_t i, const Complex& model, const Vector& p, double& rr, double& ri) const
    {
        const Complex& measured = points_.s[i];
        if (unknowns_ == 4) {
            rr = 0.5 * calc::portable::Log(Norm(measured) / Norm(model));
            return;
        }
        const Complex q = Divided(measured, model);
        rr = 0.5 * calc::portable::Log(Norm(q));
        const double xi = (points_.hz[i] - centreHz_) / halfSpanHz_;
        ri = Wrapped(calc::portable::Atan2(q.imag(), q.real()) - p[4] - p[5] * xi);
    }

    const MeasuredPoints& points_;
    const Fixture& fixture_;
    FitSeed seed_;
    const std::vector<bool>& use_;
    int unknowns_;
    bool c0Held_ = false;
    double centreHz_, halfSpanHz_;
    std::array<double, MaxUnknowns> lower_, upper_;
};

FitResult FitStage(const MeasuredPoints& points, const Fixture& fixture, const FitSeed& seed,
                   const std::vector<bool>& use, bool withPhase, int maxIterations = 300)
{
    const Problem problem(points, fixture, seed, use, withPhase);
    const int n = problem.Unknowns();
    Vector p = Vector::Zero(n);
    if (n == 6 && seed.phaseAtZeroRad)
        problem.SetCable(p, *seed.phaseAtZeroRad, seed.delayS);
    else if (n == 6)
        p[4] = problem.PhaseSeed(seed.crystal);
    Matrix normal;
    Vector gradient;
    double cost = problem.Evaluate(p, &normal, &gradient, nullptr);
    double lambda = 1e-3;
    FitResult result;
    for (int iteration = 0; iteration < maxIterations; ++iteration) {
        result.iterations = iteration + 1;
        Matrix damped = normal;
        for (int k = 0; k < n; ++k)
            damped(k, k) += lambda * normal(k, k) + 1e-300;
        const Vector step = damped.ldlt().solve(-gradient);
        Vector trial = p + step;
        problem.Clamp(trial);
        const double trialCost = problem.Evaluate(trial, nullptr, nullptr, nullptr);
        if (std::isfinite(trialCost) && trialCost <= cost) {
            const double moved = (trial - p).cwiseAbs().maxCoeff();
            const double gained = cost - trialCost;
            p = trial;
            cost = problem.Evaluate(p, &normal, &gradient, nullptr);
            lambda = std::max(lambda / 10, 1e-12);
            if (moved < 1e-10 || gained <= 1e-9 * cost)
                break;
        } else {
            lambda *= 10;
            if (lambda > 1e12)
                break;
        }
    }
    result.cost = problem.Evaluate(p, nullptr, nullptr, &result.magnitudeResidual);
    result.crystal = problem.CrystalOf(p);
    result.phaseAtZeroRad = problem.PhaseAtZeroOf(p);
    result.delayS = problem.DelayOf(p);
    result.atBound = problem.AtBound(p);
    double sum = 0;
    std::size_t used = 0;
    for (std::size_t i = 0; i < points.hz.size(); ++i) {
        if (problem.Used(i)) {
            sum += result.magnitudeResidual[i] * result.magnitudeResidual[i];
            ++used;
        }
    }
    result.rmsNeper = used > 0 ? std::sqrt(sum / used) : 0;
    // C0's standard error at the floor noise: sigma^2 (J^T J)^-1.
    Vector unit = Vector::Zero(n);
    unit[3] = 1;
    const Vector column = normal.ldlt().solve(unit);
    const double variance = NoiseFloorNeper * NoiseFloorNeper * column[3];
    // A variance not above 0 is a matrix singular to rounding: C0 unknown.
    result.c0RelativeError = variance > 0 ? std::sqrt(variance) * seed.crystal.c0F / result.crystal.c0F : 1e300;
    if (!std::isfinite(result.c0RelativeError))
        result.c0RelativeError = 1e300;
    return result;
}

// Every k-th point, at most about 800: the first stage needs only the shape.
struct Thinned {
    MeasuredPoints points;
    std::vector<bool> use;
};

Thinned Thin(const MeasuredPoints& points, const std::vector<bool>& use)
{
    const std::size_t stride = (points.hz.size() + 799) / 800;
    Thinned thinned;
    thinned.points.hasPhase = points.hasPhase;
    for (std::size_t i = 0; i < points.hz.size(); i += stride) {
        thinned.points.hz.push_back(points.hz[i]);
        thinned.points.s.push_back(points.s[i]);
        if (!use.empty())
            thinned.use.push_back(use[i]);
    }
    return thinned;
}

}  // namespace

FitResult FitCrystal(const MeasuredPoints& points, const Fixture& fixture, const FitSeed& seed,
                     const std::vector<bool>& use)
{
    // A long sweep is fitted on every k-th point first, then polished on all.
    FitResult first;
    if (points.hz.size() > 1600) {
        const Thinned thinned = Thin(points, use);
        first = FitStage(thinned.points, fixture, seed, thinned.use, false);
        if (points.hasPhase) {
            const FitResult magnitudes = first;
            first = FitStage(thinned.points, fixture, {magnitudes.crystal, seed.widthHz, std::nullopt, 0}, thinned.use, true);
            first.iterations += magnitudes.iterations;
        }
    } else {
        first = FitStage(points, fixture, seed, use, false);
        if (!points.hasPhase)
            return first;
    }
    FitSeed polish{first.crystal, seed.widthHz, std::nullopt, 0};
    if (points.hasPhase && points.hz.size() > 1600) {  // the cable as found
        polish.phaseAtZeroRad = first.phaseAtZeroRad;
        polish.delayS = first.delayS;
    }
    // From the optimum of every k-th point, Gauss-Newton reaches that of all
    // the points in a step or two.
    const bool thinnedFirst = points.hz.size() > 1600;
    FitResult full = FitStage(points, fixture, polish, use, points.hasPhase, thinnedFirst ? 3 : 300);
    full.iterations += first.iterations;
    return full;
}

}  // namespace sweep
