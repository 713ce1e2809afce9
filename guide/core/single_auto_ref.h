// CSingleAutoRef<T>: the holder of a window class's one process-wide object.
//
// A window class derives from CSingleAutoRef<itself>. Instance() creates the
// object with new on the first call (the object only: its native window is
// made by the window's own show routine) and returns the same object on every
// later call. A static clean-up object deletes it at process exit.
#pragma once

template <class T>
class CSingleAutoRef {
public:
    virtual ~CSingleAutoRef() = default;

    static T* Instance()
    {
        (void)&s_Cleanup;  // makes sure the clean-up object exists
        if (!s_pInstance) s_pInstance = new T;
        return s_pInstance;
    }

    // The object if it exists, without creating it.
    static T* Existing() { return s_pInstance; }

    // Deletes the object (through its virtual destructor) and clears the holder.
    static void ReleaseInstance()
    {
        T* p = s_pInstance;
        s_pInstance = nullptr;
        delete p;
    }

private:
    struct Cleanup {
        ~Cleanup() { ReleaseInstance(); }
    };

    static inline T* s_pInstance = nullptr;
    static inline Cleanup s_Cleanup;
};
