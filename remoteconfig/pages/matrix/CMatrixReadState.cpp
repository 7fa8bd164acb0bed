#include "matrix/CMatrixReadState.h"

namespace YKConfig {

void CMatrixReadState::Read(bool succeeded) {
    m_bRead = succeeded;
    m_bLeftSinceRead = false;
}

void CMatrixReadState::Left() { m_bLeftSinceRead = true; }

bool CMatrixReadState::ReadsOnVisit() const { return !m_bRead && m_bLeftSinceRead; }

bool CMatrixReadState::Held() const { return m_bRead; }

}  // namespace YKConfig
