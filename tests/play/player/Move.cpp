/*
 * Holds the table of moves that can be tried, written for the right and mirrored for the left, and
 * plays them back step by step. InputAt gives the controls for a step, and IsOverAfter tells after
 * that step whether the move has ended.
 */
#include "play/player/Move.h"

namespace zephyrant::player {
namespace {

constexpr int ShortestMove = 5;

constexpr Move Rightwards[] = {
    {.Stick = {1, 0}, .Until = 5},
    {.Stick = {1, 0}, .Until = 25},
    {.Stick = {1, 0}, .Until = Move::Landing, .JumpAt = 0},
    {.Stick = {1, 0}, .Until = 20, .JumpAt = 0},
    {.Stick = {1, 0}, .From = 14, .Until = Move::Landing, .JumpAt = 0},
    {.JumpAt = 0},
    {.Stick = {0, 1}, .Until = Move::Landing},
    {.Stick = {0, -1}, .Until = Move::Landing},
    {.Stick = {0, -1}, .Until = 5, .JumpAt = 0, .IsHop = true},
    // The finer ones.
    {.Stick = {1, 0}, .Until = 2},
    {.Stick = {1, 0}, .Until = 12},
    {.Stick = {1, 0}, .Until = 45},
    {.Stick = {1, 0}, .Until = 10, .JumpAt = 0},
    {.Stick = {1, 0}, .Until = 29, .JumpAt = 0},
    {.Stick = {1, 0}, .Until = Move::Landing, .JumpAt = 9},
};
// Counts the entries above the finer ones, so it must change with the table.
constexpr std::size_t PlainCount = 9;

std::vector<Move> BothWays(std::span<const Move> moves) {
    std::vector<Move> both;
    for (Move move : moves) {
        both.push_back(move);
        move.Stick.x *= -1;
        // Moves without a sideways part are not doubled: the nine plain ones become 14.
        if (move.Stick.x != 0)
            both.push_back(move);
    }
    return both;
}

const std::vector<Move> PlainMoves = BothWays(std::span(Rightwards).first(PlainCount));
const std::vector<Move> AllMoves = BothWays(Rightwards);

} // namespace

MotorInput Move::InputAt(int step, const Motor& motor) const {
    const bool jumps = step == JumpAt;
    return {step >= From && step < Until ? Stick : Vec2(0), jumps, jumps || (!IsHop && motor.Velocity.y > 0)};
}

bool Move::IsOverAfter(int step, const Motor& motor) const {
    // With a jump at step 9 and Landing this is 15, which leaves time to get off the ground before
    // standing counts as the end. Without a jump it is 5.
    const int least = Until == Landing ? JumpAt + 1 + ShortestMove : std::max(Until, ShortestMove);
    return step + 1 >= least && motor.IsGrounded();
}

std::span<const Move> Move::Plain() {
    return PlainMoves;
}

std::span<const Move> Move::All() {
    return AllMoves;
}

} // namespace zephyrant::player
