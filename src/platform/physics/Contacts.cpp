/*
 * Works in two phases: FindOverlaps compares what each trigger touches now with the overlaps on
 * record and queues the differences, then Deliver plays the queue to the listeners. The records
 * change only in Begin and End, and each overlap is recorded on both colliders. EndOverlapsOf
 * skips the queue and ends a collider's overlaps at once.
 */
#include "platform/physics/Contacts.h"

#include "platform/physics/ColliderIndex.h"

namespace zephyrant {

void Contacts::FindOverlaps(const std::vector<Collider*>& colliders, const ColliderIndex& index) {
    for (Collider* collider : colliders)
        if (collider && collider->placedAsTrigger_)
            FindOverlapsOf(*collider, index);
}

void Contacts::FindOverlapsOf(Collider& trigger, const ColliderIndex& index) {
    found_.clear();
    index.ForEachNear(trigger.bounds_, trigger.Touches, [&](Collider& other) {
        if (Watches(trigger, other) && Touch(trigger, other))
            found_.push_back(&other);
    });
    // The index visits colliders in the order of its trees, so sorting is what makes the callbacks
    // follow the switchings-on.
    std::ranges::sort(found_, {}, &Collider::serial_);

    // Two triggers both hold a record of their overlap; without Watches the exit would be queued
    // twice. Exits go ahead of this trigger's stays and entries.
    for (const Collider::Overlap& overlap : trigger.overlaps_)
        if (Watches(trigger, *overlap.Other) && std::ranges::count(found_, overlap.Other) == 0)
            pending_.push_back({Change::Exit, trigger, *overlap.Other});
    for (Collider* other : found_) {
        const bool isKnown = std::ranges::count(trigger.overlaps_, other, &Collider::Overlap::Other) > 0;
        pending_.push_back({isKnown ? Change::Stay : Change::Enter, trigger, *other});
    }
}

/// Of two triggers, the older keeps watch for both.
bool Contacts::Watches(const Collider& trigger, const Collider& other) {
    return !other.placedAsTrigger_ || trigger.serial_ < other.serial_;
}

bool Contacts::Touch(const Collider& trigger, const Collider& other) {
    // The search has already applied the trigger's own Touches; between two triggers the other
    // must accept the layer as well.
    if (other.placedAsTrigger_ && !other.Touches.Contains(trigger.placed_.OnLayer))
        return false;
    if (&trigger.Object() == &other.Object() || trigger.Ignores(other))
        return false;
    if (trigger.placedAsBox_ && other.placedAsBox_)
        return true; // the index has compared their bounds
    for (const Convex& piece : trigger.pieces_)
        for (const Convex& otherPiece : other.pieces_)
            if (otherPiece.Bounds().Overlaps(trigger.bounds_) && Overlap(piece, otherPiece))
                return true;
    return false;
}

void Contacts::Deliver() {
    for (const Contact& contact : pending_) {
        // An earlier callback may have switched a party off, or off and on again; the new serial
        // then voids the queued contact.
        if (!contact.A.IsPresent() || !contact.B.IsPresent())
            continue;
        switch (contact.What) {
        case Change::Enter:
            Begin(contact);
            break;
        case Change::Stay:
            TellBoth(contact, &ContactListener::OnTriggerStay);
            break;
        case Change::Exit:
            End(*contact.A.Target, *contact.B.Target);
            break;
        }
    }
    pending_.clear();
}

void Contacts::EndOverlapsOf(Collider& collider) {
    // Starts from the front each time, because End calls listeners that may change this list; it
    // unlinks before it calls them, so the loop advances.
    while (!collider.overlaps_.empty())
        End(collider, *collider.overlaps_.front().Other);
}

void Contacts::Begin(const Contact& contact) {
    Collider& a = *contact.A.Target;
    Collider& b = *contact.B.Target;
    // Recorded before anyone is told: if a's listener switches b off, End finds the overlap and
    // tells a of the exit, but not b, which never heard of the entry.
    a.overlaps_.push_back({&b, true});
    b.overlaps_.push_back({&a, false});
    Tell(a, &ContactListener::OnTriggerEnter, b);
    if (!contact.A.IsPresent() || !contact.B.IsPresent())
        return;
    b.overlaps_.back().IsAnnounced = true;
    Tell(b, &ContactListener::OnTriggerEnter, a);
}

void Contacts::End(Collider& a, Collider& b) {
    const auto unlink = [](Collider& from, Collider& other) {
        const auto overlap = std::ranges::find(from.overlaps_, &other, &Collider::Overlap::Other);
        const bool wasAnnounced = overlap->IsAnnounced;
        from.overlaps_.erase(overlap);
        return wasAnnounced;
    };
    // Both records go before either side is told, so a listener that switches a collider off
    // cannot end the same overlap twice.
    const bool tellA = unlink(a, b);
    const bool tellB = unlink(b, a);
    if (tellA)
        Tell(a, &ContactListener::OnTriggerExit, b);
    if (tellB)
        Tell(b, &ContactListener::OnTriggerExit, a);
}

void Contacts::TellBoth(const Contact& contact, Callback callback) {
    Tell(*contact.A.Target, callback, *contact.B.Target);
    if (contact.A.IsPresent() && contact.B.IsPresent())
        Tell(*contact.B.Target, callback, *contact.A.Target);
}

void Contacts::Tell(Collider& collider, Callback callback, Collider& other) {
    // By index and by copy: a listener may add components, and so renew the list.
    for (std::size_t i = 0; i < collider.Listeners().size(); ++i) {
        const Collider::Listener listener = collider.listeners_[i];
        if (listener.Owner && listener.Owner->IsActiveAndEnabled() && collider.Object().IsActiveInHierarchy())
            listener.Owner->Guard([&] { (listener.Callbacks->*callback)(other); });
    }
}

} // namespace zephyrant
