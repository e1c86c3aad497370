// Sets a change handler's flag off for the life of the object, so the program's own filling of a
// control does not run the control's change handler.
#pragma once

namespace pindrel {

class Detached {
  public:
    explicit Detached(bool& attached) : attached_(attached), was_(attached) { attached_ = false; }
    ~Detached() { attached_ = was_; }
    Detached(const Detached&) = delete;
    Detached& operator=(const Detached&) = delete;

  private:
    bool& attached_;
    bool was_;
};

}  // namespace pindrel
