/*
 * Steps components through their lifecycle: Wake makes one live and queues its Start, Tick calls
 * those that are live and started, and the destroy functions run the closing callbacks. Since
 * ticking_ and pendingStart_ hold raw pointers, destroyed components and objects wait in the
 * graveyard until DeleteGraveyard has purged those lists. Frame drives this in order: phases with
 * their hooks, end-of-frame tasks, timed destroys, then the destroy queue. Component callbacks and
 * hooks go through Invoke, so one that throws does not stop the rest of the frame.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/log/Guard.h"
#include "engine/log/Log.h"

namespace engine {

size_t detail::NextServiceIndex() {
    static size_t next = 0;
    return next++;
}

namespace {
World* current = nullptr;
FrameOrder frameOrder;

// Calls one component callback; an exception ends that callback only.
template <class Call>
void Invoke(const char* what, Call&& call) {
    engine::Guard(what, std::forward<Call>(call));
}
}  // namespace

// Worlds nest: a new one remembers the current one, and its destructor restores that one and its
// task scheduler, so worlds must end in reverse order of creation.
World::World() : tasks_(&Time::taskTime), previous_(current) {
    current = this;
    TimeDriver::Reset();
    TaskScheduler::SetCurrent(&tasks_);
}

World::~World() {
    // A copy, since DestroyObject takes each root out of roots_ while the loop runs.
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) DestroyNow(root);
    DeleteGraveyard();
    // Services go after the objects, so OnDisable and OnDestroy can still reach them, and before
    // `current` changes, so their destructors still see this world.
    services_.clear();
    current = previous_;
    TaskScheduler::SetCurrent(previous_ ? &previous_->tasks_ : nullptr);
}

World& World::Current() {
    if (!current) throw MissingReference("No world exists");
    return *current;
}

bool World::HasCurrent() {
    return current != nullptr;
}

bool World::Guard(const char* what, const std::function<void()>& call) {
    return engine::Guard(what, call);
}

GameObject& World::NewObject(std::string name, bool rect) {
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject& o = *object;
    o.storeIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    roots_.push_back(&o);
    if (rect) {
        o.transform_ = &o.AddComponent<RectTransform>();
    } else {
        o.transform_ = &o.AddComponent<Transform>();
    }
    return o;
}

void World::RemoveRoot(GameObject* object) {
    std::erase(roots_, object);
}

int World::RootIndex(const GameObject* object) const {
    const auto it = std::find(roots_.begin(), roots_.end(), object);
    return static_cast<int>(it - roots_.begin());
}

void World::SetRootIndex(GameObject* object, int index) {
    // Taking the object out first makes index its final place: with roots A, B, C, moving A to 5
    // clamps to 2 and gives B, C, A.
    std::erase(roots_, object);
    index = std::clamp(index, 0, static_cast<int>(roots_.size()));
    roots_.insert(roots_.begin() + index, object);
}

void World::Track(Component& component) {
    ticking_.push_back(&component);
}

void World::Wake(Component& c) {
    if (building_ > 0) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        Invoke("Awake", [&c] { c.Awake(); });
    }
    // Tested after Awake, which may itself disable the component or deactivate its object. A
    // disabled component thus gets Awake but no OnEnable; live_ keeps OnEnable and OnDisable
    // paired.
    if (c.enabled_ && !c.live_ && !c.dead_ && c.gameObject_->activeInHierarchy()) {
        c.live_ = true;
        if (!c.started_) pendingStart_.push_back(&c);
        Invoke("OnEnable", [&c] { c.OnEnable(); });
    }
}

void World::Sleep(Component& c, bool deactivated) {
    if (c.live_) {
        c.live_ = false;
        Invoke("OnDisable", [&c] { c.OnDisable(); });
    }
    // Disabling alone leaves the tasks running; deactivation stops them even if the component was
    // already disabled.
    if (deactivated) tasks_.StopOwner(static_cast<uint64_t>(c.GetInstanceID()));
}

void World::Untick(Component& c, uint8_t tick) {
    c.ticks_ &= static_cast<uint8_t>(~tick);
    // Only flagged here, since Tick may be walking ticking_; DeleteGraveyard drops the entry
    // later.
    if (c.ticks_ == 0) tickingDirty_ = true;
}

void World::EndBuild(GameObject& root) {
    // Builds can nest; only the outermost EndBuild wakes anything, starting from the root it was
    // given.
    if (--building_ > 0) return;
    root.VisitTree(false, [this](GameObject& object) {
        for (size_t i = 0; i < object.components_.size(); ++i) Wake(*object.components_[i]);
        return false;
    });
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_[static_cast<int>(phase)].push_back(Hook{nextHookId_, std::move(hook)});
    return nextHookId_++;
}

void World::RemoveHook(int id) {
    for (auto& list : hooks_) {
        for (Hook& hook : list) {
            // Emptied rather than erased, because erasing would shift the entries RunHooks steps
            // through by index. Ids are unique across phases, so the caller need not name the
            // phase.
            if (hook.id == id) hook.call = nullptr;
        }
    }
    hooksRemoved_ = true;
    if (runningHooks_ == 0) DropRemovedHooks();
}

void World::DropRemovedHooks() {
    for (auto& list : hooks_) std::erase_if(list, [](const Hook& h) { return !h.call; });
    hooksRemoved_ = false;
}

void World::RunHooks(FramePhase phase) {
    // Hooks added during the phase run in it too; the size is read on every step.
    std::deque<Hook>& list = hooks_[static_cast<int>(phase)];
    ++runningHooks_;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].call) Invoke("frame hook", list[i].call);
    }
    if (--runningHooks_ == 0 && hooksRemoved_) DropRemovedHooks();
}

void World::RunPendingStarts() {
    // Start may add components that must start too, so loop until none is left.
    while (!pendingStart_.empty()) {
        const std::vector<Component*> batch = std::move(pendingStart_);
        pendingStart_.clear();
        for (Component* c : batch) {
            // A component disabled before its Start is dropped here, and Wake queues it again when
            // it is re-enabled. The started_ test filters the duplicates left by disabling and
            // enabling it before this point.
            if (c->started_ || !c->live_) continue;
            c->started_ = true;
            Invoke("Start", [c] { c->Start(); });
        }
    }
}

void World::Tick(Component::Tick which, void (Component::*callback)()) {
    const char* what = which == Component::kFixedUpdate ? "FixedUpdate"
                       : which == Component::kUpdate    ? "Update"
                                                        : "LateUpdate";
    // Components added during the loop are appended and first ticked next frame.
    const size_t count = ticking_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = ticking_[i];
        if (!(c->ticks_ & which) || !c->live_ || !c->started_) continue;
        Invoke(what, [c, callback] { (c->*callback)(); });
    }
}

void World::SetFrameOrder(FrameOrder order) {
    frameOrder = order;
}

void World::Frame(float unscaledDelta) {
    if (frameOrder.empty()) throw std::logic_error("No frame order is installed");
    TimeDriver::BeginFrame(unscaledDelta);
    for (size_t row = 0; row < frameOrder.size();) {
        if (!frameOrder[row].eachFixedStep) {
            RunPhase(frameOrder[row++].phase);
            continue;
        }
        // Groups neighbouring fixed-step rows, so that two such rows A and B with three steps due
        // run as A B A B A B, not A A A B B B.
        size_t end = row;
        while (end < frameOrder.size() && frameOrder[end].eachFixedStep) ++end;
        RunFixedSteps(frameOrder.subspan(row, end - row));
        row = end;
    }
    tasks_.ResumeEndOfFrame();
    // Timed destroys come before the queue, so whatever they queue is still destroyed in this
    // frame.
    ProcessTimedDestroys();
    ProcessDestroyQueue();
}

void World::RunFixedSteps(FrameOrder rows) {
    // Components enabled since the last frame start before the first step, not between steps.
    RunPendingStarts();
    for (int steps = TimeDriver::FixedStepsDue(); steps > 0; --steps) {
        TimeDriver::BeginFixedStep();
        for (const FrameStep& step : rows) RunPhase(step.phase);
        TimeDriver::EndFixedStep();
    }
}

void World::RunPhase(FramePhase phase) {
    switch (phase) {
        case FramePhase::FixedUpdate:
            Tick(Component::kFixedUpdate, &Component::FixedUpdate);
            break;
        case FramePhase::Update:
            // Puts Start ahead of the first Update. A component enabled later in the frame is
            // skipped by Tick until its Start has run.
            RunPendingStarts();
            Tick(Component::kUpdate, &Component::Update);
            break;
        case FramePhase::Tasks:
            tasks_.ResumeFrame();
            break;
        case FramePhase::LateUpdate:
            Tick(Component::kLateUpdate, &Component::LateUpdate);
            break;
        default:
            break;
    }
    RunHooks(phase);
}

void World::ScheduleDestroy(Object* object, float delay) {
    // Zero and negative delays go to the next pass over the destroy queue. A delay of 2 at time 10
    // stores 12, and the first frame whose time reaches 12 picks it up.
    if (delay > 0.0f) {
        timedDestroys_.push_back(TimedDestroy{Ref<Object>(object), Time::timeAsDouble() + delay});
        return;
    }
    object->destroying_ = true;
    destroyQueue_.emplace_back(object);
}

void World::ProcessTimedDestroys() {
    if (timedDestroys_.empty()) return;
    const double now = Time::timeAsDouble();
    std::vector<Object*> due;
    std::erase_if(timedDestroys_, [&due, now](const TimedDestroy& t) {
        if (t.at > now) return false;
        if (Object* o = t.target.get()) due.push_back(o);
        return true;
    });
    // Collected first and destroyed here, so nothing changes timedDestroys_ while erase_if walks
    // it. Entries whose target is already gone are just dropped.
    for (Object* o : due) Object::Destroy(o);
}

void World::ProcessDestroyQueue() {
    // Destruction callbacks may destroy more objects; those go in the same frame.
    while (!destroyQueue_.empty()) {
        const std::vector<Ref<Object>> batch = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (const Ref<Object>& ref : batch) {
            if (Object* o = ref.get()) DestroyNow(o);
        }
    }
    DeleteGraveyard();
}

void World::DestroyNow(Object* object) {
    // An object can be queued twice, or go with its parent before its own turn; the second visit
    // ends here.
    if (object->dead_) return;
    if (auto* go = dynamic_cast<GameObject*>(object)) {
        DestroyObject(*go);
    } else if (auto* c = dynamic_cast<Component*>(object)) {
        DestroyComponent(*c);
    }
}

void World::RunDestroyCallbacks(Component& c) {
    if (c.live_) {
        c.live_ = false;
        Invoke("OnDisable", [&c] { c.OnDisable(); });
    }
    if (c.awoken_) Invoke("OnDestroy", [&c] { c.OnDestroy(); });
    // Comes after the callbacks, so tasks they start for this component are stopped too.
    tasks_.StopOwner(static_cast<uint64_t>(c.GetInstanceID()));
    c.dead_ = true;
}

void World::DestroyObject(GameObject& root) {
    std::vector<GameObject*> subtree;
    root.VisitTree(true, [&subtree](GameObject& o) {
        if (!o.dead_) subtree.push_back(&o);
        return false;
    });
    // The whole subtree is marked before the first callback runs, so each callback finds all of
    // these objects already dead.
    for (GameObject* o : subtree) o->dead_ = true;
    for (GameObject* o : subtree) {
        for (size_t i = 0; i < o->components_.size(); ++i) RunDestroyCallbacks(*o->components_[i]);
    }
    // Detach the subtree, then hand every object to the graveyard (children first).
    Transform& t = root.transform();
    if (t.parent_) {
        t.parent_->RemoveChild(&t);
        t.parent_ = nullptr;
    } else {
        RemoveRoot(&root);
    }
    for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
        GameObject* o = *it;
        // Fills the gap with the last object: with five stored, removing slot 1 moves slot 4 there
        // and sets its storeIndex_ to 1. The index is read on each step because earlier moves may
        // have changed it. An object in the last slot is only popped, as there is nothing to move.
        const size_t index = o->storeIndex_;
        graveyard_.push_back(std::move(objects_[index]));
        if (index + 1 != objects_.size()) {
            objects_[index] = std::move(objects_.back());
            objects_[index]->storeIndex_ = index;
        }
        objects_.pop_back();
    }
    tickingDirty_ = true;
}

void World::DestroyComponent(Component& c) {
    if (&c == c.gameObject_->transform_) {
        Log::Error("Destroying a Transform is not allowed; destroy its game object instead");
        return;
    }
    RunDestroyCallbacks(c);
    graveyard_.push_back(c.gameObject_->Detach(c));
    tickingDirty_ = true;
}

void World::DeleteGraveyard() {
    if (tickingDirty_) {
        // Must come before graveyard_.clear(): the tests read the components, and these lists
        // point at ones about to be deleted.
        std::erase_if(ticking_, [](const Component* c) { return c->dead_ || c->ticks_ == 0; });
        std::erase_if(pendingStart_, [](const Component* c) { return c->dead_; });
        tickingDirty_ = false;
    }
    // Objects are deleted after their components, which the GameObject owns, so a component's
    // destructor can still read its object.
    graveyard_.clear();
}

GameObject* World::FindObject(const std::function<bool(const GameObject&)>& match) const {
    GameObject* found = nullptr;
    for (GameObject* root : roots_) {
        // Returning true from the visitor ends the walk, so the first match in root order wins.
        if (root->VisitTree(false, [&](GameObject& o) {
                if (!match(o)) return false;
                found = &o;
                return true;
            })) {
            return found;
        }
    }
    return nullptr;
}

void World::UnloadScene() {
    const std::vector<GameObject*> roots = roots_;
    for (GameObject* root : roots) {
        if (!root->persistent()) Object::Destroy(root);
    }
}

}  // namespace engine
