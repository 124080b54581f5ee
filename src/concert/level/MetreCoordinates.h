#pragma once

#include <compare>

namespace backline {

/// A cell of a level's grid. It is normalised when its piece lies within the beat.
struct MetreCoordinates {
    int Beat = 0;
    int Piece = 0;

    /// The remainder that is never negative.
    static constexpr int Mod(int n, int d) { return (n % d + d) % d; }

    /// Normalised: a negative index gives a negative beat and a piece within it.
    static constexpr MetreCoordinates FromPieceIndex(int pieceIndex, int piecesPerBeat) {
        const int piece = Mod(pieceIndex, piecesPerBeat);
        return {(pieceIndex - piece) / piecesPerBeat, piece};
    }

    static constexpr int ToPieceIndex(MetreCoordinates crd, int piecesPerBeat) {
        return crd.Beat * piecesPerBeat + crd.Piece;
    }

    static constexpr MetreCoordinates Sum(MetreCoordinates a, MetreCoordinates b, int piecesPerBeat) {
        return FromPieceIndex(ToPieceIndex(a, piecesPerBeat) + ToPieceIndex(b, piecesPerBeat), piecesPerBeat);
    }

    static constexpr MetreCoordinates Difference(MetreCoordinates a, MetreCoordinates b, int piecesPerBeat) {
        return FromPieceIndex(ToPieceIndex(a, piecesPerBeat) - ToPieceIndex(b, piecesPerBeat), piecesPerBeat);
    }

    auto operator<=>(const MetreCoordinates&) const = default;
};

} // namespace backline
