#pragma once
#include <string>

namespace engine::frontend {

// One linked GLSL program. Compile and link errors throw with the driver's
// log, naming the program.
class ShaderProgram {
 public:
  ShaderProgram(const std::string& name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  // -1 when the program has no such uniform (the compiler may drop unused ones).
  int Uniform(const char* name) const;
  unsigned id() const { return program_; }

 private:
  unsigned program_ = 0;
};

}  // namespace engine::frontend
